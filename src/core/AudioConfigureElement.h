#pragma once

#include <string>

namespace engine {
class AudioClip;
}

// One named sound of the sound table.
struct AudioConfigureElement {
    std::string Description;
    std::string ID;
    const engine::AudioClip* AudioClip = nullptr;
};
