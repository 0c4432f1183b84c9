// What the engine adds to Box2D: one world stepped through both, in turns.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "platform/box2d/world.h"
#include "platform/clock.h"
#include "platform/describe.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace platform {
namespace {

// Builds the same crowd twice, as scene text for the engine and directly in Box2D, and compares
// what a step of each costs. The benchmark loads the scene first, because BareWorld takes its
// ground from the loaded terrain's outline. Pacer drives the engine's actors and counts their
// callbacks, while BareWorld::step drives the bare bodies; both take start and pace from the same
// two functions. A change to an actor's shapes must be made in both sceneText and addActor, or the
// ratio compares different work.
constexpr int kActors = 60, kSpacing = 4, kGroundCells = kActors * kSpacing + 8;
constexpr float kSensorRadii[] = {0.7f, 1.4f, 3};

// Actors pace up and down, neighbours in opposite directions.
float paceOf(int actor, std::uint64_t step) { return (step / 50 + actor) % 2 ? 3 : -3; }
// Actor 0 starts at x 4 and actor 59 at 4 + 59 * 4 = 240, within the 248 cells of ground.
Vec2 startOf(int actor) { return {static_cast<float>(4 + actor * kSpacing), 2}; }

struct Pacer : Component {
  static inline std::int64_t events = 0;
  Ref<Body> body;
  int number = 0;

  void onStep() override {
    // Only the sideways speed is imposed; the vertical one is handed back unchanged, so that
    // gravity and the floor keep acting. BareWorld::step does the same.
    body->setVelocity({paceOf(number, Engine::current().clock().steps), body->velocity().y});
  }
  void onContactBegin(const Contact&) override { ++events; }
  void onContactStay(const Contact&) override { ++events; }
  void onContactEnd(const Contact&) override { ++events; }
  void onTriggerEnter(Shape&) override { ++events; }
  void onTriggerStay(Shape&) override { ++events; }
  void onTriggerExit(Shape&) override { ++events; }
};

COMPONENT(Pacer) { FIELDS(body, number); }

std::string sceneText() {
  const std::string between(kGroundCells - 2, ' '), floor(kGroundCells, '#');
  // The first row has one solid cell at each end and 246 blanks between them; the second is solid
  // throughout.
  std::string text = R"({"objects": [{"name": "ground", "components": {"Terrain": {"rows": ["#)" + between +
                     R"(#", ")" + floor + R"("]}}})";
  for (int actor = 0; actor < kActors; ++actor) {
    text += joinText(R"(, {"name": "actor", "position": [)", startOf(actor).x, ',', startOf(actor).y,
                     R"(], "components": {"Pacer": {"body": ".", "number": )", actor, R"(},
        "Body": {"lockRotation": true, "neverSleeps": true},
        "BoxShape": {"size": [0.8, 1]}, "CircleShape": {"radius": 0.4, "offset": [0, -0.5]})");
    // The solid circle already has the plain name, and the number is raised before use, so the
    // sensors become CircleShape#2, #3 and #4.
    int ordinal = 1;
    for (float radius : kSensorRadii)
      text += joinText(R"(, "CircleShape#)", ++ordinal, R"(": {"trigger": true, "radius": )", radius, '}');
    text += "}}";
  }
  return text + "]}";
}

class BareWorld {
 public:
  explicit BareWorld(const Footprint::Points& outline) : world_({worldGravity().x, worldGravity().y}) {
    std::vector<b2Vec2> corners;
    for (Vec2 point : outline) corners.emplace_back(point.x, point.y);
    b2ChainShape chain;
    // CreateLoop copies the corners and joins the last to the first itself, and CreateFixture
    // clones the shape, so these locals may end with the constructor.
    chain.CreateLoop(corners.data(), static_cast<int>(corners.size()));
    const b2BodyDef ground;
    addFixture(*world_.CreateBody(&ground), chain, false);
    for (int actor = 0; actor < kActors; ++actor) addActor(startOf(actor));
  }

  void step() {
    ++steps_;
    for (int i = 0; i < kActors; ++i)
      actors_[i]->SetLinearVelocity({paceOf(i, steps_), actors_[i]->GetLinearVelocity().y});
    world_.Step(kStepTime, 8, 3);
  }

 private:
  static void addFixture(b2Body& body, const b2Shape& shape, bool sensor) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Sensors weigh nothing, so a body's mass comes from its solid box and circle alone.
    fixture.density = sensor ? 0 : 1;
    fixture.friction = 0.4f;
    fixture.isSensor = sensor;
    body.CreateFixture(&fixture);
  }

  void addActor(Vec2 start) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {start.x, start.y};
    definition.fixedRotation = true;
    definition.allowSleep = false;
    b2Body& body = *actors_.emplace_back(world_.CreateBody(&definition));
    b2PolygonShape box;
    // SetAsBox takes half sizes: 0.4 and 0.5 make the 0.8 by 1 box of the scene text.
    box.SetAsBox(0.4f, 0.5f);
    addFixture(body, box, false);
    b2CircleShape circle;
    for (float radius : kSensorRadii) {
      // One circle object serves all four fixtures. The sensors are added while its centre is
      // still at the body's origin; setting m_p before this loop would shift them too.
      circle.m_radius = radius;
      addFixture(body, circle, true);
    }
    circle.m_radius = 0.4f;
    circle.m_p = {0, -0.5f};
    addFixture(body, circle, false);
  }

  b2World world_;
  // Owned by world_, which frees them when it is destroyed.
  std::vector<b2Body*> actors_;
  std::uint64_t steps_ = 0;
};

template <class Work>
double microsecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsStepAgainstBareBox2D(benchmark::State& state) {
  Engine engine({});
  engine.files().provide("scenes/bench.json", sceneText());
  if (!engine.openScene("bench")) return state.SkipWithError("the scene did not load");
  BareWorld bare(findByType<Terrain>()->footprint().outlines.front());
  // The library may call this function several times with different iteration counts, and the
  // static total would carry over from one call to the next.
  Pacer::events = 0;
  double throughEngine = 0, throughBox2D = 0, engineWorldStep = 0;
  for (auto _ : state) {
    // The two worlds alternate within each iteration, so a slow spell of the machine falls on
    // both.
    throughEngine += microsecondsFor([&] { engine.runFrame(Clock::kStep); });
    engineWorldStep += box2d::world().stepSeconds * 1e6;
    throughBox2D += microsecondsFor([&] { bare.step(); });
  }
  const auto steps = static_cast<double>(state.iterations());
  state.counters["engine_us"] = throughEngine / steps;
  state.counters["box2d_us"] = throughBox2D / steps;
  // Of the engine's time, what its own Box2D world took to step.
  state.counters["engine_box2d_us"] = engineWorldStep / steps;
  // A ratio of the totals, not a mean of ratios, so one disturbed step counts only for its own
  // length.
  state.counters["ratio"] = throughEngine / throughBox2D;
  state.counters["events"] = static_cast<double>(Pacer::events) / steps;
}
BENCHMARK(PhysicsStepAgainstBareBox2D);

}  // namespace
}  // namespace platform
