/*
 * Keeps the one process-wide prompter that the non-window code asks. Until another is installed, a
 * default that never blocks answers every call: it drops information boxes, answers No to
 * questions, cancels input and returns 0 from dialogs.
 */
#include "CPrompter.h"

#include <QMessageBox>

CPrompter::~CPrompter() = default;

namespace {
class NonBlockingPrompter : public CPrompter
{
public:
    void information(const QString&, const QString&) override {}
    int question(const QString&, const QString&, int, int) override { return QMessageBox::No; }
    bool input(const QString&, const QString&, QString&, bool) override { return false; }
    int dialog(const QString&, QStringList&) override { return 0; }
};
// The fallback has static storage and outlives any installed prompter, so gPrompter() never has to
// return null.
NonBlockingPrompter g_default;
CPrompter* g_prompter = &g_default;
} // namespace

CPrompter* gPrompter() { return g_prompter; }
// A null argument selects the fallback again, so removing a test's prompter cannot leave the
// pointer dangling or null.
void gSetPrompter(CPrompter* p) { g_prompter = p ? p : &g_default; }
