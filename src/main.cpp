// Ringward: starts the game on the desktop.
#include "engine/base/Log.h"

int main() {
    engine::Log::Info("Ringward");
    return 0;
}
