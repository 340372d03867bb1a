/*
 * Installs the resources before the application is built, then runs it.
 */
#include "platform/resources.h"
#include "resources/resources.h"
#include "ui/bar_app.h"

int main() {
    kronvel::UseResources(kronvel::KronvelResources());
    static kronvel::BarApp app;
    return app.Run();
}
