/*
 * Compares this step's pairs with the last step's by set operations on two sorted lists. Step
 * leaves _pairs sorted and free of duplicates, and Remove keeps that order, which the binary
 * search in Contains and the next Step rely on.
 */
#include "Engine/Physics/OverlapTracker.h"

#include <algorithm>

namespace engine {

void OverlapTracker::Step(const std::vector<BodyPair>& current, OverlapEvents& events) {
  events.entered.clear();
  events.stayed.clear();
  events.exited.clear();
  // The two lists trade places each step, so neither is ever given up and made anew.
  std::vector<BodyPair>& sorted = _next;
  sorted.assign(current.begin(), current.end());
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // With {1,2} and {1,3} held and {1,3} and {2,4} given, {2,4} enters, {1,3} stays and {1,2}
  // exits.
  std::set_difference(sorted.begin(), sorted.end(), _pairs.begin(), _pairs.end(), std::back_inserter(events.entered));
  std::set_intersection(sorted.begin(), sorted.end(), _pairs.begin(), _pairs.end(), std::back_inserter(events.stayed));
  std::set_difference(_pairs.begin(), _pairs.end(), sorted.begin(), sorted.end(), std::back_inserter(events.exited));
  _pairs.swap(sorted);
}

std::vector<BodyPair> OverlapTracker::Remove(BodyId body) {
  std::vector<BodyPair> removed;
  std::erase_if(_pairs, [&](const BodyPair& pair) {
    if (pair.first != body && pair.second != body) return false;
    removed.push_back(pair);
    return true;
  });
  return removed;
}

bool OverlapTracker::Contains(const BodyPair& pair) const {
  return std::binary_search(_pairs.begin(), _pairs.end(), pair);
}

}  // namespace engine
