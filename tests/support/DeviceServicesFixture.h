#pragma once

#include "support/PlatformFixture.h"

#include "app/AssetDatabase.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace support {

// The platform fixture with the app's real assets and localization, the dialog scenes and the device
// services' scenes registered, empty stored preferences, and a "Host" scene whose component runs
// routines for a test.
class DeviceServicesFixture : public PlatformFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // "Coach": the bare runner here; a fixture that needs the coach's own scenes registers those.
    virtual void RegisterCoach();

    [[nodiscard]] AssetDatabase& assets() const { return *assets_; }
    [[nodiscard]] engine::Component& host() const { return *host_; }

    // "Scene:/Root/Child", inactive objects included; null when it is not there.
    [[nodiscard]] static engine::GameObject* Find(std::string_view path);
    template <typename T> [[nodiscard]] static T* FindComponent(std::string_view path) {
        auto* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] static bool IsActive(std::string_view path);
    // The text of the Text at path, or "" when there is none.
    [[nodiscard]] static std::string TextAt(std::string_view path);
    [[nodiscard]] static bool IsLoaded(std::string_view scene);

private:
    std::unique_ptr<AssetDatabase> assets_;
    engine::Component* host_ = nullptr;
};

} // namespace support
