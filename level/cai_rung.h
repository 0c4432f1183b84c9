// A marker that shakes the screen and rumbles when a heavy trap passes it, if that is on screen.
#pragma once

#include "core/game.h"
#include "platform/physics.h"

namespace game {

class CaiRung : public Component {
 public:
  enum class Style { Thup, RungNhe, RungManh, RungVua, RungNheDai, RungManhDai, RungVuaDai, None };
  enum class AudioStyle { None, Style1, Style2, Style3, Style4, Style5, Uych };

  Style style = Style::None;
  AudioStyle styleAudio = AudioStyle::None;

  void onTriggerEnter(Shape& other) override;
};

}  // namespace game
