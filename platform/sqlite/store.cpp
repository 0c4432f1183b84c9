// The store on SQLite: checking, reading and saving the save file.
#include "platform/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <type_traits>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The saved values live in memory, in entries_, and SQLite loads and stores them. Opening reads
// the whole file; after that, reads and writes touch entries_ alone, and changed_ collects the
// keys that save() must send in one transaction. A file that is damaged or not ours is renamed and
// a new one begun. One that cannot be opened or written leaves database_ null, so the game still
// runs but its changes cannot be saved. SQLite's errors travel as DatabaseError and go no further
// than Store.
struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& text) : std::runtime_error(text), code(code) {}
  // A busy or forbidden file may be perfectly sound. SQLITE_ERROR here means a table of another shape.
  bool meansBadFile() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }
  bool meansReadOnly() const {
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM;
  }
  int code;
};

// Renames the file and its journal to the first free "PATH.bad", "PATH.bad2", ...
void setAside(const std::string& path, const std::string& reason) {
  std::string aside = path + ".bad";
  for (int n = 2; fs::exists(aside); ++n) aside = path + ".bad" + std::to_string(n);
  // The journal moves along under the matching name; left behind, it would sit beside the new file
  // as if it belonged to it.
  for (const char* suffix : {"", "-wal", "-shm"})
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
  logError(path, ": the save file is damaged or not ours (", reason, "); it is kept as ", aside,
           " and the game starts afresh");
}

}  // namespace

class Store::Database {
 public:
  // Opens or makes the file and reads all of it. Throws DatabaseError. Nothing is written to a file
  // until it is known to be a save of ours; one that cannot be written is still read, and says so.
  Database(const std::string& path, Entries& entries) {
    // A second try, after setAside(), must not keep values from the first.
    entries.clear();
    // Absolute, so that SQLite cannot take the name for a "file:" address.
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fs::absolute(path).c_str(), &opened);
    // Kept before the check, since SQLite usually gives a connection even on failure: check()
    // reads the error text from it, and it has to be closed.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, 2000);
    // A damaged file is kept exactly as found, so closing it must not fold the journal into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkSoundness();
    const bool fresh = isEmpty();
    if (!fresh) checkOurs();
    if (!fresh) entries = readAll(path);
    try {
      if (fresh) execute(kTable);
      execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
      // A trial write, undone: a file that only a newer SQLite may write says so only here.
      execute("BEGIN IMMEDIATE; INSERT OR REPLACE INTO kv(key, value) VALUES('', 0); ROLLBACK");
    } catch (const DatabaseError& error) {
      // The trial may have failed between BEGIN and ROLLBACK. With no transaction open this fails
      // as well, so its result is ignored.
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      if (!error.meansReadOnly()) throw;
      readOnly = error.what();
    }
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  // Why the file can be read but not written; empty when it can be.
  std::string readOnly;

  void write(const std::set<std::string>& keys, const Entries& entries) {
    // One transaction for all the keys, so the file gets the whole save or none of it.
    execute("BEGIN IMMEDIATE");
    try {
      const Statement put = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
      const Statement erase = prepare("DELETE FROM kv WHERE key = ?1");
      for (const std::string& key : keys) {
        const auto entry = entries.find(key);
        // A changed key without an entry has been removed.
        const Statement& statement = entry == entries.end() ? erase : put;
        bind(statement, 1, key);
        if (entry != entries.end())
          std::visit([&](const auto& value) { bind(statement, 2, value); }, entry->second);
        step(statement);
        // A statement must be reset before it can take new values.
        sqlite3_reset(statement.get());
      }
      execute("COMMIT");
    } catch (const DatabaseError&) {
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  int check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw DatabaseError(result, sqlite3_errmsg(connection_.get()));
  }
  void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }
  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement, sqlite3_finalize);
  }
  bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }
  void bind(const Statement& to, int place, std::int64_t value) {
    check(sqlite3_bind_int64(to.get(), place, value));
  }
  void bind(const Statement& to, int place, double value) {
    check(sqlite3_bind_double(to.get(), place, value));
  }
  void bind(const Statement& to, int place, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the text must stay in place until the statement has run;
    // write() binds texts that its caller holds.
    check(sqlite3_bind_text64(to.get(), place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  static std::string text(const Statement& row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The length is asked for, so a text with a zero byte in it comes back whole.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  // checkOurs() compares this with the text that SQLite keeps in the file, so a change here makes
  // existing saves count as foreign. The value column has no type, so 2.0 stays a fraction and
  // does not become 2. WITHOUT ROWID also keeps the key's index out of the schema, where it would
  // count as a second item.
  static constexpr const char* kTable = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

  bool isEmpty() {
    const Statement pages = prepare("PRAGMA page_count");
    return step(pages) && sqlite3_column_int64(pages.get(), 0) == 0;
  }

  // Ours holds our one table and nothing else: no view, index or trigger.
  void checkOurs() {
    const Statement schema = prepare("SELECT type, name, sql FROM sqlite_schema");
    int found = 0;
    while (step(schema))
      if (++found > 1 || text(schema, 0) != "table" || text(schema, 1) != "kv" || text(schema, 2) != kTable)
        throw DatabaseError(SQLITE_NOTADB, "it is not a save of this game");
    if (found == 0) throw DatabaseError(SQLITE_NOTADB, "it is not a save of this game");
  }

  void checkSoundness() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    // The answer is "ok" or the first problem found.
    if (step(verdict) && text(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, text(verdict, 0));
  }

  Entries readAll(const std::string& path) {
    Entries entries;
    const Statement row = prepare("SELECT key, value FROM kv");
    while (step(row)) {
      const std::string key = text(row, 0);
      switch (sqlite3_column_type(row.get(), 1)) {
        case SQLITE_INTEGER: {
          const std::int64_t value = sqlite3_column_int64(row.get(), 1);
          // Logged but kept whole: 3000000000 cast to int gives -1294967296, so the two differ,
          // and readInt() later holds the value to 2147483647.
          if (value != static_cast<int>(value))
            logError(path, ": the value of \"", key, "\" is out of range");
          entries[key] = value;
          break;
        }
        case SQLITE_FLOAT: entries[key] = sqlite3_column_double(row.get(), 1); break;
        case SQLITE_TEXT: entries[key] = text(row, 1); break;
        // Such a value is left out, so its key reads as missing.
        default: logError(path, ": the value of \"", key, "\" is neither a number nor a text");
      }
    }
    return entries;
  }

  // sqlite3_close refuses while a statement is not finalized. Each Statement is local to a method,
  // so none is left by then.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

Store::Store(const std::string& path) : path_(path) {
  if (path == kInMemory) return;
  try {
    // SQLite would accept an empty file as a new database, so that case is caught before opening.
    if (!fs::exists(path))
      logInfo(path, ": no save file yet; starting afresh");
    else if (fs::is_regular_file(path) && fs::is_empty(path))
      setAside(path, "it is empty");
    try {
      database_ = std::make_unique<Database>(path, entries_);
    } catch (const DatabaseError& error) {
      if (!error.meansBadFile()) throw;
      setAside(path, error.what());
      // There is one more try: if it fails, or the renaming does, the outer catch takes over.
      database_ = std::make_unique<Database>(path, entries_);
    }
    if (!database_->readOnly.empty()) {
      logError(path, ": the save file cannot be written (", database_->readOnly,
               "); it is read, but progress will not be saved");
      database_.reset();
    }
  } catch (const std::runtime_error& error) {
    logError(path, ": cannot open the save file (", error.what(), "); progress will not be saved");
  }
}

// Defined here because destroying database_ needs the full definition of Database.
Store::~Store() = default;

template <class T>
T Store::read(std::string_view key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return T();
  // The kind must match exactly: a stored whole number 1 read as a fraction gives 0. That is
  // logged once for each key.
  if (const T* value = std::get_if<T>(&entry->second)) return *value;
  // In the order of Entry's alternatives, since index() picks from it.
  static constexpr const char* kKinds[] = {"a whole number", "a fraction", "a text"};
  if (misread_.emplace(key).second)
    logError(path_, ": the value of \"", key, "\" is ", kKinds[entry->second.index()], ", not ",
             kKinds[Entry(T()).index()], "; it reads as ", std::is_same_v<T, std::string> ? "\"\"" : "0");
  return T();
}

int Store::readInt(std::string_view key) const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(read<std::int64_t>(key), Limits::min(), Limits::max()));
}

float Store::readFloat(std::string_view key) const { return static_cast<float>(read<double>(key)); }
std::string Store::readText(std::string_view key) const { return read<std::string>(key); }

void Store::write(std::string_view key, Entry entry) {
  entries_.insert_or_assign(std::string(key), std::move(entry));
  changed_.emplace(key);
}

void Store::remove(std::string_view key) {
  // Removing a key that is not there leaves nothing to save.
  if (entries_.erase(std::string(key))) changed_.emplace(key);
}

bool Store::save() {
  if (changed_.empty() || path_ == kInMemory) return true;
  if (!database_) return false;
  try {
    database_->write(changed_, entries_);
  } catch (const DatabaseError& error) {
    logError(path_, ": cannot save (", error.what(), ")");
    return false;
  }
  // Cleared only after success, so the next save() tries the same keys again after a failure.
  changed_.clear();
  return true;
}

}  // namespace platform
