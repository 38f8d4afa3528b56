/*
 * Writes one word to the log and exits with status 0.
 */
#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Pellora");
    return 0;
}
