// The fixture of the physics tests, with settings of its own, and a component that records what it meets.
#pragma once

#include "platform/physics.h"
#include "tests/support/engine_test.h"

namespace platform {

struct Feeler : Component {
  // Like "+floor -floor" for contacts and "(zone zone)" for triggers; stays are only counted.
  std::string heard;
  int stays = 0;
  std::vector<ContactPoint> points;  // Of the last begin or stay.
  Vec2 impact;                       // Of the last begin.
  std::function<void(Shape&)> whenMet = [](Shape&) {};

  std::string take() { return std::exchange(heard, {}); }

  void onContactBegin(const Contact& contact) override {
    note('+' + contact.object().name());
    points.assign(contact.points.begin(), contact.points.end());
    impact = contact.relativeVelocity;
    whenMet(contact.other);
  }
  void onContactStay(const Contact& contact) override {
    ++stays;
    points.assign(contact.points.begin(), contact.points.end());
  }
  void onContactEnd(const Contact& contact) override { note('-' + contact.object().name()); }
  void onTriggerEnter(Shape& other) override {
    note('(' + other.object().name());
    whenMet(other);
  }
  void onTriggerStay(Shape&) override { ++stays; }
  void onTriggerExit(Shape& other) override { note(other.object().name() + ')'); }

 private:
  void note(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }
};

class PhysicsTest : public EngineTest {
 protected:
  // Its top is at y = 0.
  static constexpr const char* kFloor = R"({"name": "floor", "layer": 9, "position": [0, -0.5],
      "components": {"BoxShape": {"size": [40, 1]}, "Feeler": {}}})";
  static constexpr const char* kCrate = R"({"name": "crate", "position": [0, 0.6],
      "components": {"Body": {}, "BoxShape": {}, "Feeler": {}}})";

  PhysicsTest() {
    useSettings(R"({"gravity": [0, -10], "layers": {"ground": 9, "ghost": 25, "buttons": 31},
                    "neverMeet": [["ghost", "ground"]], "meetNothing": ["buttons"]})");
  }
  // Only before the first use of physics.
  void useSettings(std::string text) { engine.files().provide("data/physics.json", std::move(text)); }

  void openOnFloor(const std::string& objects) { openObjects(joinText(kFloor, ',', objects)); }
  Body& body(const std::string& path) { return component<Body>(path); }
  Shape& shape(const std::string& path) { return component<Shape>(path); }
  Feeler& feeler(const std::string& path) { return component<Feeler>(path); }
  Vec2 at(const std::string& path) { return object(path).position().xy(); }
  float angleOf(const std::string& path) { return object(path).rotation().angle(); }

  static std::string namesOf(const std::vector<Ref<Shape>>& shapes) {
    std::string names;
    for (const Ref<Shape>& found : shapes) names += (names.empty() ? "" : " ") + found->object().name();
    return names;
  }
};

}  // namespace platform
