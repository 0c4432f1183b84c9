// What the sound banks share. An empty list or an unset clip plays nothing.
#pragma once

#include "core/game.h"
#include "platform/sound.h"

namespace game {

using Sounds = std::vector<Sound>;

inline void playIfSet(Speaker& speaker, Sound clip) {
  if (clip) speaker.play(clip);
}

inline void playRandom(Speaker& speaker, const Sounds& clips) { playIfSet(speaker, randomMember(clips)); }

// Starts a history of picks at random indices of the list.
template <class T, class... Indices>
void seedHistory(const std::vector<T>& list, Indices&... history) {
  ((history = randomInt(0, static_cast<int>(list.size()))), ...);
}

// A random member that is none of the last picks, given newest first; the history is then moved on.
// From a list too short to allow that, any member.
template <class T, class... Older>
T pickUnrepeated(const std::vector<T>& list, int& last, Older&... older) {
  static_assert(sizeof...(older) <= 1);
  if (list.size() <= 1 + sizeof...(older)) return randomMember(list);
  int index;
  do {
    index = randomInt(0, static_cast<int>(list.size()));
  } while (index == last || ((index == older) || ...));
  ((older = last), ...);
  last = index;
  return list[index];
}

}  // namespace game
