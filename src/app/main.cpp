// Until the main window exists the program opens an empty window titled
// "Tallyro", so the build and the run command can be checked end to end.
#include <QApplication>
#include <QWidget>

#include "platform/services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tallyro::setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    QWidget window;
    window.setWindowTitle("Tallyro");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
