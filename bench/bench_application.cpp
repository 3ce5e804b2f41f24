/*
 * Sets up what window and print benchmarks share: one Qt application, temporary program folders
 * kept by name, and a replay of recorded print output. The application and each folder are made on
 * first request and reused by later calls.
 */
#include "bench_application.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "platform/forms/forms.h"
#include "platform/services.h"

namespace tallyro::bench {

void ensureApplication() {
    static forms::Application* app = nullptr;
    if (app) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps referring to argc and argv while the application lives, so they are static.
    static int argc = 1;
    static char name[] = "tallyro_bench";
    static char* argv[] = {name, nullptr};
    const std::string folder = programFolder();
    app = new forms::Application(argc, argv);
    if (!folder.empty()) setProgramFolder(folder);
}

// A null receiver covers all objects; other kinds of posted events stay queued.
void deleteClosedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void useTemporaryProgramFolder(const std::string& name) {
    static std::map<std::string, std::string> folders;
    auto [made, added] = folders.try_emplace(name);
    if (added) {
        made->second = (std::filesystem::temp_directory_path() /
                        ("tallyro-bench-" + name + "-" + std::to_string(::getpid())))
                           .string();
        std::filesystem::create_directories(made->second);
        // Registered with the first folder only; the handler walks the map at exit, so folders
        // added later are removed too.
        if (folders.size() == 1)
            std::atexit([] {
                for (const auto& entry : folders) std::filesystem::remove_all(entry.second);
            });
    }
    setProgramFolder(made->second);
}

std::size_t printSameOps(const forms::PrintedDocument& document, const forms::Font& font, forms::LineKind rules) {
    forms::RecordingPrinter recorder;
    forms::Printer& out = forms::printer();
    out.setFont(font);
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        // Breaks go only between pages: three pages give two NewPage calls, and EndDoc ends the
        // last.
        if (p > 0) out.NewPage();
        for (const forms::DrawOp& op : document.pages[p].ops) {
            if (op.kind == forms::DrawOp::Kind::Text) {
                out.setFontBold(op.font.bold);
                out.setCurrentX(op.x1);
                out.setCurrentY(op.y1);
                out.Print(op.text, false);
            } else {
                out.Line(op.x1, op.y1, op.x2, op.y2, op.color, rules);
            }
        }
    }
    out.EndDoc();
    return recorder.documents().at(0).pages.size();
}

}  // namespace tallyro::bench
