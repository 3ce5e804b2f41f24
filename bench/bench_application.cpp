#include "bench_application.h"

#include <cstdlib>
#include <string>

#include "platform/forms/forms.h"
#include "platform/services.h"

namespace tallyro::bench {

void ensureApplication() {
    static forms::Application* app = nullptr;
    if (app) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "tallyro_bench";
    static char* argv[] = {name, nullptr};
    const std::string folder = programFolder();
    app = new forms::Application(argc, argv);
    if (!folder.empty()) setProgramFolder(folder);
}

}  // namespace tallyro::bench
