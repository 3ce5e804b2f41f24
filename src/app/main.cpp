// Tallyro: the Qt application with the forms layer's services, then the main
// window, whose load step starts everything else.
#include "frame/主视窗.h"
#include "platform/forms/forms.h"

int main(int argc, char** argv) {
    tallyro::forms::Application app(argc, argv);
    tallyro::forms::raise([] { tallyro::forms::the<tallyro::主视窗>(); });
    return app.run();
}
