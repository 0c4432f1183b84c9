// The bookkeeping behind references that outlive their target.
#include "platform/ref.h"

#include <deque>
#include <vector>

namespace platform {
namespace {

struct Lives {
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> unused;
};

// Never destroyed: static references may be read until the process ends.
Lives& lives() {
  static Lives& instance = *new Lives;
  return instance;
}

}  // namespace

Entity::Entity() {
  Lives& pool = lives();
  if (pool.unused.empty()) pool.unused.push_back(&pool.all.emplace_back(0));
  life_ = pool.unused.back();
  pool.unused.pop_back();
}

Entity::~Entity() {
  ++*life_;
  lives().unused.push_back(life_);
}

}  // namespace platform
