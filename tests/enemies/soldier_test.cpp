// The soldier tests' fixture: placing soldiers on the test floor, and reading the effects they set off.
#include "tests/enemies/soldier_test.h"

#include "platform/describe.h"

namespace game {

// Turns soldier placements into level JSON and reads back the effects that the soldiers set off. A
// test joins the texts from soldier and statue with commas and hands them to start; the effect
// readers go through the shared effect board. The spy is registered here with its counters and the
// messages it answers.
COMPONENT(MessageSpy) {
  STATE(exp, duaDauRaDay2);
  OPERATIONS(Exp, DuaDauRaDay2);
}

std::string SoldierTest::soldier(const std::string& name, float x, const std::string& fields,
                                 const Territory& land, const std::string& type, const std::string& component) {
  // A marker override with the given offset and height 0.
  auto at = [](float offset) { return joinText(R"({"position": [)", offset, ", 0]}"); };
  return joinText(R"({"name": ")", name, R"(", "template": ")", type, R"(", "position": [)", x,
                  R"(, 0], "overrides": {"OutL": )", at(land.outL), R"(, "InL": )", at(land.inL), R"(, "InR": )",
                  at(land.inR), R"(, "OutR": )", at(land.outR),
                  R"(, "Soldier": {"components": {")", component, R"(": {)", fields, "}}}}}");
}

std::string SoldierTest::statue(const std::string& name, float x, const std::string& fields,
                                const Territory& land) {
  // The comma is added only when fields follow, since a trailing one would break the JSON.
  return soldier(name, x, R"("speed": 0, "speedFollow": 0)" + (fields.empty() ? "" : ", " + fields), land);
}

void SoldierTest::start(const std::string& objects, float heroX) {
  // The level has to be open before the hero can be placed in it.
  playLevel(objects);
  standHero({heroX, 0});
}

std::optional<Vec2> SoldierTest::bloodAt() {
  // Without this check the emitter's position would pass for a hit.
  if (!board().MauFiteu->isPlaying()) return std::nullopt;
  return board().MauFiteu->object().position().xy();
}

std::optional<Vec2> SoldierTest::sparksAt() {
  if (!board().TiaLua->isPlaying()) return std::nullopt;
  return board().TiaLua->object().position().xy();
}

}  // namespace game
