#pragma once

#include "framework/games/GameSystemUIHandler.h"
#include "framework/games/IComponent.h"
#include "games/bm16/IHit.h"

namespace engine::ui {
class Text;
}

namespace Games::BM16 {

// BM16's system bar also counts hits and escapes and shows them as "hits / all"; its Component is
// itself, the hit counter the rule manager reaches through the bar.
class Bm16SystemUIHandler : public Common::System::GameSystemUIHandler,
                            public IHit,
                            public Common::System::IComponent {
public:
    engine::ui::Text* Text_StatisticsHit = nullptr;

    [[nodiscard]] Common::System::IComponent* Component() const override { return self_; }
    void AddTotalHitAmount() override;
    void AddMissAmount() override;
    [[nodiscard]] int totalHitAmount() const { return _TotalHitAmount; }
    [[nodiscard]] int totalAmount() const { return _TotalAmount; }

private:
    void RefreshStatistics();

    Common::System::IComponent* self_ = this;
    int _TotalHitAmount = 0;
    int _TotalAmount = 0;
};

} // namespace Games::BM16
