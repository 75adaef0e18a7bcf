/*
 * Finds a network's name by scanning its entry table; 9, say, yields "9".
 */
#include "game/ads/ad_sequence.h"

namespace hs::game {

std::string adNetworkName(AdNetwork network) {
  for (const EnumEntry& entry : enumEntries(network))
    if (entry.value == static_cast<int>(network)) return std::string(entry.name);
  return std::to_string(static_cast<int>(network));
}

}  // namespace hs::game
