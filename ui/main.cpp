/*
 * Answers --help or --version without creating the application; otherwise the resources are handed
 * over before the application object is built and run.
 */
#include "platform/console.h"
#include "platform/resources.h"
#include "resources/resources.h"
#include "ui/bar_app.h"
#include "ui/command_line.h"

int main(int argc, char** argv) {
    if (const auto answer = kronvel::CommandLineAnswer({argv + 1, argv + argc})) {
        kronvel::WriteToCommandLine(*answer);
        return 0;
    }
    kronvel::UseResources(kronvel::KronvelResources());
    static kronvel::BarApp app;
    return app.Run();
}
