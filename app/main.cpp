#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quillora 2025"));
    label.setMinimumSize(768, 480);
    label.show();
    return app.exec();
}
