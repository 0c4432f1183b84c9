// Scene files, templates, data assets and dumps.
#include <nlohmann/json.hpp>

#include <limits>

#include "platform/engine/scene_reader.h"
#include "tests/platform/probe.h"

namespace platform {
namespace {

using testing::HasSubstr;
using DataTest = ProbeTest;

// Changes written in the scene have to land on the placed object alone: Pair still reads 1 and 2
// here, while Changed and what it refers to read 10, 30 and 20.
TEST_F(DataTest, ASceneChangesTheTemplatesItPlaces) {
  open("probes");
  EXPECT_EQ(probe("Pair").number, 1);
  EXPECT_EQ(probe("Pair").others.at(0)->number, 2);

  const Probe& changed = probe("Changed");
  EXPECT_EQ(changed.object().tag(), "Enemy");
  EXPECT_EQ(changed.number, 10);
  // The comparison is exact, so the alpha has to be the byte 128 divided by 255 in float, about
  // 0.502; a rounded decimal would fail.
  EXPECT_EQ(changed.color, (Color{1, 0, 0, 128 / 255.f}));
  // The target lies in a neighbouring tree, so references are resolved across the whole scene and
  // not just below the object that holds them.
  EXPECT_EQ(changed.target.get(), &object("Pair/Part"));
  EXPECT_EQ(changed.others.at(0)->number, 30);
  EXPECT_EQ(probe("Changed/Part").number, 20);
  EXPECT_FALSE(object("Changed/Part").active());
  EXPECT_EQ(object("Changed/Part").position(), Vec3(6, 5, 0));
}

TEST_F(DataTest, ADataAssetIsSharedAcrossScenes) {
  open("probes");
  // The address is kept, not the value, because sharing means that one instance serves both
  // scenes. Reading it again after the second open relies on the asset outliving the scene that
  // first asked for it.
  const ProbeTuning* first = &*probe("Pair").shared;
  open("probes");
  EXPECT_EQ(&*probe("Changed").shared, first);
  EXPECT_EQ(first->mood, ProbeTuning::Mood::Wild);
}

TEST_F(DataTest, ATemplateLivesOnlyThroughItsCopies) {
  // The Ref holds a template that is not part of the scene: a frame passes without any trace from
  // its probes, and the search by tag finds nothing until a copy is made.
  const Ref<Object> pair = loadTemplate("probes/pair");
  runFrames(1);
  EXPECT_EQ(takeTrace(), "");
  EXPECT_FALSE(findByTag("Enemy"));
  Object& copy = copyObject(*pair, {2, 0, 0});
  EXPECT_EQ(findByTag("Enemy").get(), &copy);
  // The copy stands at x = 2 and its part at x = 3, so the part keeps its local offset of 1 and
  // the list refers to the copy's own part.
  EXPECT_EQ(copy.get<Probe>()->others.at(0)->object().position(), Vec3(3, 0, 0));

  // This template refers to itself. The reference has to lead back to the object already being
  // loaded, as loading it anew for each reference would not end.
  const Ref<Object> breeder = loadTemplate("probes/breeder");
  EXPECT_EQ(breeder->get<Probe>()->target, breeder);
}

TEST_F(DataTest, ABadSceneNamesFileObjectAndFieldAndLeavesTheCurrentOne) {
  openProbes({"survivor"});
  // Drops the survivor's own creation from the trace, so that the empty trace expected at the end
  // speaks for the failed scenes only.
  takeTrace();
  // Each case pairs the keys spliced into the object "Bad" with the words that the error must
  // contain, usually the path to the field and then the complaint.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {R"("colour": 1)", {"\"colour\"", "unknown field"}},
      {R"("layer": 32)", {"\"layer\"", "0 to 31"}},
      {R"("position": [1])", {"\"position\"", "[x, y]"}},
      {R"("children": [{}])", {"\"children[0]\"", "needs a \"name\""}},
      {R"("overrides": {"Gone": {}})", {"overrides.Gone", "no such child"}},
      {R"("components": {"Prob": {}})", {"\"Prob\"", "unknown component"}},
      {R"("components": {"Probe#2": {}})", {"\"Probe#2\"", "in order"}},
      {R"("components": {"Probe": {"numbr": 1}})", {"Probe.numbr", "unknown field"}},
      {R"("components": {"Probe": {"counter": 1}})", {"Probe.counter", "cannot be authored"}},
      {R"("components": {"Probe": {"number": 1.5}})", {"Probe.number", "whole number"}},
      {R"("components": {"Probe": {"number": 9999999999}})", {"Probe.number", "whole number"}},
      {R"("components": {"Probe": {"number": -9999999999}})",
       {"Probe.number", "-9999999999 is out of range"}},
      {R"("components": {"Probe": {"tuning": {"speed": 1e308}}})",
       {"Probe.tuning.speed", "1e+308 is out of range"}},
      {R"("components": {"Probe": {"color": "#12345g"}})", {"Probe.color", "#rrggbb"}},
      {R"("components": {"Probe": {"target": "../Gone"}})", {"Probe.target", "no object \"../Gone\""}},
      {R"("components": {"Probe": {"others": ["c"]}}, "children": [{"name": "c"}])",
       {"others[0]", "no Probe"}},
      {R"("components": {"Probe": {"tuning": {"mood": "Sad"}}})", {"Probe.tuning.mood", "Calm, Wild"}},
      {R"("components": {"Probe": {"tuning": {"speed": -1}}})", {"Probe.tuning", "must not be negative"}},
      {R"("components": {"Probe": {"shared": "data/gone"}})", {"Probe.shared", "data/gone.json"}},
      {R"("components": {"Probe": {"event": [{"target": ".", "component": "Probe", "call": "Pong"}]}})",
       {"Probe.event[0].call", "\"Pong\""}},
      {R"("components": {"Probe": {"target": "template:probes/broken"}})",
       {"Probe.target", "probes/broken.json", "\"Broken\"", "Probe.number"}},
      {R"("template": "probes/gone")", {"\"template\"", "probes/gone.json"}},
      {R"("template": "probes/endless")", {"\"template\"", "contains itself"}},
  };
  for (const auto& [keys, expected] : cases) {
    EXPECT_FALSE(tryOpenObjects(R"({"name": "Top", "children": [{"name": "Bad", )" + keys + "}]}")) << keys;
    const std::string error = takeErrors();
    // The message has to begin with the file and the full object path. The number in the file name
    // is left open, since the loop opens a new inline scene for each case.
    EXPECT_THAT(error, testing::ContainsRegex("^scenes/inline[0-9]+.json: object \"Top/Bad\""));
    for (const std::string& words : expected) EXPECT_THAT(error, HasSubstr(words));
  }
  // An empty trace shows two things: no probe of a refused scene was created, and the survivor was
  // neither disabled nor destroyed, because a scene is checked before it replaces the current one.
  EXPECT_EQ(takeTrace(), "");
  EXPECT_TRUE(findByName("survivor"));
}

TEST_F(DataTest, AChainOfTemplatesTooLongForTheStackIsRefusedAtItsFirstFile) {
  // Each file builds on the next: by its template, or by a template that it copies.
  auto link = [](const std::string& kind, const std::string& name, const std::string& next) {
    return kind == "placed" ? R"({"name": ")" + name + R"(", "template": ")" + next + "\"}"
                            : R"({"name": ")" + name + R"(", "components": {"Probe": {"target": "template:)" +
                                  next + "\"}}}";
  };
  for (const std::string kind : {"placed", "copied"}) {
    // One depth lies just under the limit and must open; the other goes far beyond it and must be
    // refused with an error instead of exhausting the stack.
    for (int depth : {kDeepestTemplates - 1, 5000}) {
      // Kind and depth are part of the file names, as in "chain/placed5000_0", so no round can
      // pick up a file provided for another.
      const std::string chain = joinText("chain/", kind, depth, '_');
      // Files 0 to depth - 2 each point to the next one, and the last has no link. With a depth of
      // 3, file 0 leads to 1 and 1 to 2, which is the plain "End".
      for (int file = 0; file + 1 < depth; ++file)
        engine.files().provide(joinText("templates/", chain, file, ".json"),
                               link(kind, "Link", joinText(chain, file + 1)));
      engine.files().provide(joinText("templates/", chain, depth - 1, ".json"), R"({"name": "End"})");
      const bool opened = tryOpenObjects(link(kind, "Top", chain + '0'));
      EXPECT_EQ(opened, depth < kDeepestTemplates) << kind << depth;
      if (opened) continue;
      // The error names file 0, where the chain is entered, and not the file at which the limit
      // was reached.
      EXPECT_THAT(takeErrors(),
                  testing::AllOf(testing::ContainsRegex("^scenes/inline[0-9]+.json: object \"Top\""),
                                 HasSubstr("templates/" + chain + "0.json: templates nest more than")));
    }
  }
}

TEST_F(DataTest, AnObjectWithoutANameIsNamedByItsTemplateInErrors) {
  // The child has no name of its own, so the last part of its template path stands in:
  // "probes/gone" gives "Top/gone".
  EXPECT_FALSE(tryOpenObjects(R"({"name": "Top", "children": [{"template": "probes/gone"}]})"));
  EXPECT_THAT(takeErrors(), HasSubstr("object \"Top/gone\""));
}

TEST_F(DataTest, AFileThatIsNotSoundJsonIsRefused) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\"name\": \n\"a\",}", "line 2"},
      {R"({"name": "a", "name": "b"})", "twice"},
      {std::string(100000, '['), "too deeply"},
  };
  for (const auto& [objects, expected] : cases) {
    EXPECT_FALSE(tryOpenObjects(objects));
    EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("scenes/inline"), HasSubstr(expected)));
  }
}

TEST_F(DataTest, PathsCannotLeaveTheAssets) {
  EXPECT_FALSE(loadTemplate("../../../CMakePresets"));
  EXPECT_THAT(takeErrors(), HasSubstr("leaves the assets folder"));

  const TempFolder folder;
  // The file outside the folder exists and holds valid JSON, so a refusal below can only come from
  // where it lies, not from a failed read or parse.
  const std::string secret = folder.write("secret.json", "{}");
  folder.write("assets/own.json", "{}");
  std::filesystem::create_symlink(secret, folder.file("assets/link.json"));
  AssetFiles files({folder.file("assets")});
  EXPECT_NO_THROW(files.json("own.json"));
  // Three ways out of the folder: an absolute path, a step up, and a link whose own path lies
  // inside but whose destination does not. The last one requires links to be resolved before the
  // place is judged.
  for (const std::string& path : {secret, std::string("../secret.json"), std::string("link.json")})
    EXPECT_THROW(files.json(path), DataError) << path;
}

TEST_F(DataTest, ADumpShowsEveryFieldByName) {
  open("probes");
  probe("Changed").counter = 4;
  probe("Changed").tuning.speed = 0.3f;
  runFrames(5);
  const Json dump = Json::parse(engine.dumpScene());
  // Five frames of 0.02 seconds make 0.1, and the comparison with the double is exact, so the dump
  // must not carry the rounding noise of summed frames.
  EXPECT_EQ(dump["t"], 0.1);
  EXPECT_EQ(dump["scene"], "probes");
  // A child follows its parent in the list, here 3 after 2, and an inactive object is listed as
  // well.
  EXPECT_EQ(dump["objects"][3]["path"], "Changed/Part");
  EXPECT_EQ(dump["objects"][3]["active"], false);
  EXPECT_EQ(dump["objects"][3]["position"], Json({6, 5, 0}));
  EXPECT_EQ(dump["objects"][4]["components"]["Probe#2"]["target"], nullptr);
  const Json& changed = dump["objects"][2]["components"]["Probe"];
  // The counter cannot be authored in a scene, yet the dump shows it: it covers running state too.
  EXPECT_EQ(changed["counter"], 4);
  EXPECT_EQ(changed["target"], "Pair/Part");
  // Compared as text, because 0.3f widened to a double would print as 0.30000001192092896. The
  // dump has to use the short form that a person would write.
  EXPECT_EQ(changed["tuning"].dump(), R"({"mood":"Calm","speed":0.3})");
}

TEST_F(DataTest, ANumberThatIsNotFiniteIsDumpedAsAText) {
  open("probes");
  // JSON has no notation for these three values, so they are written as strings. The parse below
  // would fail on a bare nan or inf.
  for (const auto& [value, text] : {std::pair{std::numeric_limits<float>::quiet_NaN(), "nan"},
                                    {std::numeric_limits<float>::infinity(), "inf"},
                                    {-std::numeric_limits<float>::infinity(), "-inf"}}) {
    probe("Changed").tuning.speed = value;
    const Json dump = Json::parse(engine.dumpScene());
    EXPECT_EQ(dump["objects"][2]["components"]["Probe"]["tuning"]["speed"], text);
  }
}

}  // namespace
}  // namespace platform
