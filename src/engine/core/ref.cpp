/*
 * Keeps the table behind Ref: a Tracked takes a slot when it is constructed and gives it back when
 * destroyed, and the slot's new generation makes older handles resolve to nothing. A CopyScope
 * reserves the slots of copies beforehand, so that references within a copied tree can be
 * redirected whatever the order of copying.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace qm {
namespace detail {
namespace {

// Free slots are chained through their `nextFree`.
constexpr uint32_t kNoSlot = UINT32_MAX;
uint32_t firstFree = kNoSlot;

Handle Reserve() {
  if (firstFree == kNoSlot) {
    handleSlots.push_back({.generation = 1});
    return {static_cast<uint32_t>(handleSlots.size() - 1), 1};
  }
  // The right side is read before firstFree changes, so the head leaves the chain and its
  // successor takes over.
  const uint32_t index = std::exchange(firstFree, handleSlots[firstFree].nextFree);
  return {index, handleSlots[index].generation};
}

void Release(Handle handle) {
  HandleSlot& slot = handleSlots[handle.index];
  slot.target = nullptr;
  // Generation 0 means no target, so a counter that wraps round skips to 1.
  if (++slot.generation == 0) slot.generation = 1;
  slot.nextFree = std::exchange(firstFree, handle.index);
}

}  // namespace

void CopyScope::Enrol(const Tracked& original) {
  // Until the copy is constructed its slot has no target, and a Ref to it reads as empty.
  _copies[original.TrackingHandle().index] = {original.TrackingHandle(), Reserve()};
}

Handle CopyScope::CopyOf(Handle original) const {
  const auto found = _copies.find(original.index);
  // The generation is compared too, so a stale handle to a reused slot is not redirected.
  return found != _copies.end() && found->second.first == original ? found->second.second : original;
}

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("use of an empty Ref<" + TypeName(type) + ">");
}

}  // namespace detail

Tracked::Tracked() : _handle(detail::Reserve()) { detail::handleSlots[_handle.index].target = this; }

Tracked::Tracked(const Tracked& original) : _handle(detail::CopyScope::Redirect(original._handle)) {
  // An unchanged handle means that no copy was enrolled, and sharing it would make two objects one
  // target.
  if (_handle == original._handle) _handle = detail::Reserve();
  detail::handleSlots[_handle.index].target = this;
}

Tracked::~Tracked() { detail::Release(_handle); }

}  // namespace qm
