#include <QtTest>

int runHandWorkedTests(int, char**) { return 0; }
