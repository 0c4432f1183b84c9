// The save file.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Checks the save file by writing it through a Store and opening it again, and by what a Store
// makes of files that are damaged, foreign, read-only or locked. A second SQLite connection or raw
// bytes prepare such files. Stores often sit in inner braces, because they must be closed before
// the file is compared or opened afresh. Complaints are read with takeErrors, which also empties
// them, so an empty result later means nothing new was said.
class StoreTest : public LogTest {
 protected:
  // Another program's connection to the save file.
  auto connect(const char* sql) {
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    EXPECT_EQ(sqlite3_exec(opened, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
    // The connection closes with the returned pointer. A caller that ignores the result closes it
    // at once, and one that keeps it also keeps its locks.
    return std::unique_ptr<sqlite3, int (*)(sqlite3*)>(opened, sqlite3_close);
  }
  static void saveGeneration(Store& store, int generation) {
    // Every key gets the same number, so a save written only in part would show as a mix of two
    // numbers.
    for (int key = 0; key < kKeys; ++key) store.writeInt(std::to_string(key), generation);
    store.save();
  }
  static std::string contentOf(const std::string& file) { return joinText(std::ifstream(file).rdbuf()); }

  static constexpr int kKeys = 2000;
  TempFolder folder;
  // Must stay below folder, since members are set up in the order they are declared.
  std::string path = folder.file("save.db");
};

TEST_F(StoreTest, ValuesKeepTheirTypeAndOnlySavedChangesLast) {
  // A key with a quote and SQL in it has to come back as plain text, not run as part of a
  // statement.
  const std::string hostile = "x'); DROP TABLE kv; --";
  {
    Store store(path);
    store.writeInt("int", -3);
    store.writeFloat("float", 2);
    store.writeText(hostile, "12");
    store.writeInt("removed", 1);
    EXPECT_TRUE(store.save());
    store.remove("removed");
    EXPECT_TRUE(store.save());
    // Read back from memory at once, but gone after reopening: closing a Store does not save.
    store.writeInt("unsaved", 1);
    EXPECT_EQ(store.readInt("unsaved"), 1);
  }
  const Store store(path);
  EXPECT_EQ(store.readInt("int"), -3);
  EXPECT_EQ(store.readFloat("float"), 2);
  EXPECT_EQ(store.readText(hostile), "12");
  EXPECT_FALSE(store.has("removed") || store.has("unsaved"));
  // A value of another type reads as zero or as empty text and is reported, while a missing key
  // gives zero without a report.
  for (const std::string& notAnInt : {std::string("float"), hostile, std::string("missing")})
    EXPECT_EQ(store.readInt(notAnInt), 0);
  EXPECT_EQ(store.readFloat("int"), 0);
  EXPECT_EQ(store.readText("int"), "");
  const std::string errors = takeErrors();
  EXPECT_THAT(errors, testing::AllOf(HasSubstr("\"float\" is a fraction, not a whole number"),
                                     HasSubstr('"' + hostile + "\" is a text, not a whole number"),
                                     HasSubstr("\"int\" is a whole number, not a fraction")));
  EXPECT_THAT(errors, testing::Not(HasSubstr("missing")));
  // The same wrong read was reported above, so the second time it is silent.
  EXPECT_EQ(store.readInt("float"), 0);
  EXPECT_EQ(takeErrors(), "");
}

TEST_F(StoreTest, ACleanQuitSaves) {
  // The engine is a temporary that ends with this statement, and its end is what saves, as nothing
  // here calls save.
  Engine({.savePath = path}).store().writeInt("_Gold", 5);
  EXPECT_EQ(Store(path).readInt("_Gold"), 5);
}

TEST_F(StoreTest, HandEditedValuesAreReadAndOddOnesReported) {
  // Opened and closed only to create the file with its kv table, which the insert needs.
  Store{path};
  connect("INSERT INTO kv VALUES('_Gold', 70), ('huge', 99999999999), ('blob', x'00')");
  const Store store(path);
  EXPECT_EQ(store.readInt("_Gold"), 70);
  EXPECT_EQ(store.readInt("huge"), std::numeric_limits<int>::max());
  // The blob is never read here, so its report comes from opening the file. The huge number is cut
  // to the largest int and reported too.
  EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("\"huge\""), HasSubstr("\"blob\"")));
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  {
    Store store(path);
    saveGeneration(store, 1);
  }
  const std::string sound = contentOf(path);
  // An empty file, plain text, a save cut in half, and a save with its header whole but 4096 bytes
  // further in overwritten. Files set aside stay in the folder, so the suffix counts up and the
  // order of the cases matters.
  const std::pair<std::string, const char*> cases[] = {
      {"", ".bad"},
      {"these are not the bytes of a database", ".bad2"},
      {sound.substr(0, sound.size() / 2), ".bad3"},
      {std::string(sound).replace(8192, 4096, 4096, 'x'), ".bad4"},
  };
  for (const auto& [content, suffix] : cases) {
    folder.write("save.db", content);
    {
      Store store(path);
      EXPECT_THAT(takeErrors(), HasSubstr(path + suffix));
      EXPECT_TRUE(store.entries().empty());
      store.writeInt("new", 1);
      EXPECT_TRUE(store.save());
    }
    EXPECT_EQ(contentOf(path + suffix), content);
    EXPECT_TRUE(Store(path).has("new"));
  }
}

TEST_F(StoreTest, AFileThatIsNotASaveOfOursIsKeptAsideExactlyAsFound) {
  // Each of these is a sound database whose layout differs from the Store's: another table, an
  // extra column, no key rule, a view, a trigger, an index.
  const std::pair<const char*, const char*> cases[] = {
      {"CREATE TABLE notes(text)", ".bad"},
      {"CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value, stamp) WITHOUT ROWID", ".bad2"},
      {"CREATE TABLE kv(key, value)", ".bad3"},
      {"CREATE VIEW kv AS SELECT 'a' AS key, 1 AS value", ".bad4"},
      {"CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "INSERT INTO kv VALUES('_Gold', 5);"
       "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no'); END",
       ".bad5"},
      {"PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "CREATE INDEX byValue ON kv(value)",
       ".bad6"},
  };
  for (const auto& [schema, suffix] : cases) {
    // The round before left a good save here, and creating kv in it again would fail.
    std::filesystem::remove(path);
    connect(schema);
    // The connection has closed by now, and closing the last one moves a write-ahead log into the
    // main file, so these bytes are complete.
    const std::string found = contentOf(path);
    {
      Store store(path);
      EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("not ours"), HasSubstr(path + suffix))) << schema;
      EXPECT_TRUE(store.entries().empty());
      store.writeInt("new", 1);
      EXPECT_TRUE(store.save());
    }
    EXPECT_EQ(contentOf(path + suffix), found) << schema;
    EXPECT_TRUE(Store(path).has("new"));
  }
}

TEST_F(StoreTest, ASaveThatCannotBeWrittenIsReadAndSaysOnceThatProgressIsNotKept) {
  {
    Store store(path);
    store.writeInt("_Gold", 5);
    store.save();
  }
  // Written by a newer SQLite, which lets older ones only read it.
  std::string newer = contentOf(path);
  // Offset 18 in an SQLite header is the write version. The read version in the next byte is left
  // alone, so reading still works.
  newer[18] = 3;
  folder.write("save.db", newer);
  {
    Store store(path);
    EXPECT_EQ(store.readInt("_Gold"), 5);
    EXPECT_THAT(takeErrors(), testing::AllOf(HasSubstr("cannot be written"), HasSubstr("will not be saved")));
    store.writeInt("_Gold", 6);
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());
  }
  EXPECT_EQ(takeErrors(), "");
  EXPECT_EQ(contentOf(path), newer);
}

TEST_F(StoreTest, AFailedSaveSaysSoAndIsMadeUpByTheNext) {
  Store store(path);
  store.writeInt("_Gold", 5);
  connect("CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
  EXPECT_FALSE(store.save());
  EXPECT_THAT(takeErrors(), HasSubstr("disk trouble"));
  // No value is written between the two saves, so the second can only succeed in full if the
  // failed one kept its changes pending.
  connect("DROP TRIGGER refuse");
  EXPECT_TRUE(store.save());
  EXPECT_EQ(Store(path).readInt("_Gold"), 5);
}

TEST_F(StoreTest, ALockedFileIsNotTakenForDamaged) {
  Engine({.savePath = path}).store().writeInt("_Gold", 5);
  {
    // Held by name so that the lock lasts to the end of the block, past the Store opened under it.
    const auto holder = connect("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    Store store(path);
    EXPECT_THAT(takeErrors(), HasSubstr("will not be saved"));
    store.writeInt("_Gold", 0);
    EXPECT_FALSE(store.save());
  }
  EXPECT_EQ(Store(path).readInt("_Gold"), 5);
}

TEST_F(StoreTest, AWriterKilledMidSaveLosesAtMostThatSave) {
  for (int round = 0; round < 8; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(progress[0]);
      Store store(path);
      for (int generation = 1;; ++generation) {
        saveGeneration(store, generation);
        // Sent only after the save has returned, so a number that reaches the parent stands for a
        // finished save. The child never leaves this loop by itself and is ended by the kill.
        if (write(progress[1], &generation, sizeof generation) < 0) _exit(1);
      }
    }
    // While the parent held this end open, the reading loop after the kill would never see the end
    // of the pipe.
    close(progress[1]);
    int finished = 0;
    // Waits for the first finished save, so the file holds one whole generation before the kill.
    ASSERT_GT(read(progress[0], &finished, sizeof finished), 0);
    // From 0 to 10.5 ms over the eight rounds, so the kill lands at different points of a save.
    usleep(1500 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(progress[0], &finished, sizeof finished) > 0) continue;
    close(progress[0]);

    const Store store(path);
    // Greater is allowed, as the kill may fall after a save but before its number is sent.
    EXPECT_GE(store.readInt("0"), finished);
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(store.readInt(std::to_string(key)), store.readInt("0"));
  }
}

}  // namespace
}  // namespace platform
