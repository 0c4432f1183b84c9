// The witch and samurai tests' fixture: placing them, the spy of the witch's messages, and the summons.
#include "platform/describe.h"
#include "tests/enemies/witch_test.h"

namespace game {

// Registers the spy so that level JSON can create it and messages can reach it by name, builds the
// JSON of the posts, and switches a samurai on. The witch and samurai builders share one helper
// and differ only in template, child and component.
COMPONENT(ShieldSpy) {
  STATE(baoVeAnh, thoiBaoVe);
  OPERATIONS(BaoVeAnh, ThoiBaoVe);
}

namespace {

// The fields are pasted as they are between the component's braces, so they must be bare JSON
// members; an empty string overrides nothing in the component.
std::string post(const std::string& name, const std::string& type, const std::string& child,
                 const std::string& component, float x, const std::string& fields, const Territory& land) {
  auto at = [](float offset) { return joinText(R"({"position": [)", offset, ", 0]}"); };
  return joinText(R"({"name": ")", name, R"(", "template": ")", type, R"(", "position": [)", x,
                  R"(, 0], "overrides": {"OutL": )", at(land.outL), R"(, "InL": )", at(land.inL), R"(, "InR": )",
                  at(land.inR), R"(, "OutR": )", at(land.outR), R"(, ")", child, R"(": {"components": {")",
                  component, R"(": {)", fields, "}}}}}");
}

}  // namespace

std::string WitchTest::witch(const std::string& name, float x, const std::string& fields, const Territory& land) {
  return post(name, "enemies/witch", "Witch", "PhuThuy", x, fields, land);
}

std::string WitchTest::samurai(const std::string& name, float x, const std::string& fields,
                               const Territory& land) {
  return post(name, "enemies/samurai", "Samurai", "Samurai", x, fields, land);
}

std::string WitchTest::spy(const std::string& name, float x) {
  return joinText(R"({"name": ")", name, R"(", "position": [)", x, R"(, 5], "components": {"ShieldSpy": {}}})");
}

void WitchTest::summon(const std::string& name, bool waitForShield) {
  samuraiOf(name).setActive(true);
  // Three seconds outlast the entrance and its shield; 0.02 s leaves the caller at the very start
  // of the entrance.
  runSeconds(waitForShield ? 3 : 0.02);
}

}  // namespace game
