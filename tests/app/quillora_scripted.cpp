// The program itself, with a prompter that never blocks: every box is
// written to standard error as "<kind>: <title> | <text>", every question is
// answered No and every prompt is cancelled. The process tests run it where a
// real message box would wait for a user.

#include <cstdio>

#include "CPrompter.h"
#include "EfileServices.h"
#include "QuilloraMain.h"

namespace {
class StderrPrompter : public CPrompter
{
public:
    void information(const QString& title, const QString& text) override { print("information", title, text); }
    void critical(const QString& title, const QString& text) override { print("critical", title, text); }
    int question(const QString& title, const QString& text, int, int) override
    {
        print("question", title, text);
        return 0x00010000; // QMessageBox::No
    }
    bool input(const QString& title, const QString& label, QString&, bool) override
    {
        print("input", title, label);
        return false;
    }
    int dialog(const QString& name, QStringList& rows) override
    {
        print("dialog", name, rows.join(QLatin1Char('|')));
        return 0;
    }

private:
    static void print(const char* kind, const QString& title, const QString& text)
    {
        std::fprintf(stderr, "%s: %s | %s\n", kind, title.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stderr);
    }
};
} // namespace

int main(int argc, char** argv)
{
    installEfileServices();
    StderrPrompter prompter;
    return quilloraMain(argc, argv, &prompter);
}
