/*
 * Reads the stored balance, adds the amount, limits the sum to the int range and writes it back.
 */
#include "game/ads/player_cash.h"

#include <limits>

#include "game/core/keys.h"

namespace hs::game {

namespace {

int saturatedCash(int balance, long long amount) {
  // Widened before adding: 2147483000 + 1000 gives 2147484000 here, which is then cut to
  // 2147483647.
  const long long sum = static_cast<long long>(balance) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

int addPlayerCash(Store& store, long long amount) {
  const int cash = saturatedCash(store.getInt(keys::kPlayerCash), amount);
  store.setInt(keys::kPlayerCash, cash);
  return cash;
}

}  // namespace hs::game
