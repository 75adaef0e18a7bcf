// The mediation table's vocabulary: ad networks and formats, AdMob banner
// sizes, and one rotating sequence of networks with its failover.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"

namespace hs::game {

// A format of an ad network, as stored in the scene's sequence table.
enum class AdNetwork : std::int32_t {
  EMPTY = -1,
  ADMOBINTERSTITIAL = 0,
  CHARTBOOST = 1,
  ORVEXADS = 2,
  STARTAPP = 3,
  FACEBOOK = 4,
  ORVEXADSREWARDEDVIDEO = 5,
  CHARTBOOSTREWARDEDVIDEO = 6,
  STARTAPPREWARDEDVIDEO = 7,
  FACEBOOKREWARDEDVIDEO = 8,
};
inline std::span<const EnumEntry> enumEntries(AdNetwork) {
  static constexpr std::array<EnumEntry, 10> kEntries{{{"EMPTY", -1},
                                                       {"ADMOBINTERSTITIAL", 0},
                                                       {"CHARTBOOST", 1},
                                                       {"ORVEXADS", 2},
                                                       {"STARTAPP", 3},
                                                       {"FACEBOOK", 4},
                                                       {"ORVEXADSREWARDEDVIDEO", 5},
                                                       {"CHARTBOOSTREWARDEDVIDEO", 6},
                                                       {"STARTAPPREWARDEDVIDEO", 7},
                                                       {"FACEBOOKREWARDEDVIDEO", 8}}};
  return kEntries;
}
// The enumerator's name, or its number for a value outside the enumeration.
std::string adNetworkName(AdNetwork network);

// Selects AdMob's standard banner size of the same name.
using BannerSize = ads::admob::AdSize;

// One ad event's rotation: the steps shown in turn, a failover tried once
// when a step shows nothing, and whether the run's first request is swallowed.
struct AdSequence {
  int count = 0;  // position of the next step; not authored
  std::vector<AdNetwork> adSequence;
  AdNetwork failOver = AdNetwork::EMPTY;
  bool skipFirst = true;
  bool isFirst = true;  // not authored

  int Count() const { return count; }
  void setCount(int value) { count = value; }
  // Read-once: answers whether this is the first read, then clears the flag.
  bool IsFirst() {
    bool first = isFirst;
    isFirst = false;
    return first;
  }

  static void reflect(TypeBuilder<AdSequence>& t) {
    t.field("count", &AdSequence::count)
        .field("adSequence", &AdSequence::adSequence)
        .field("failOver", &AdSequence::failOver)
        .field("skipFirst", &AdSequence::skipFirst)
        .field("isFirst", &AdSequence::isFirst);
  }
};

}  // namespace hs::game
