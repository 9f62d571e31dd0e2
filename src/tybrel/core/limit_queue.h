#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace qm {

// A first-in-first-out queue for many threads that sheds its oldest item when it is over its size. The
// size is tested before an add, so a queue made with 100 holds 101. Each operation is one atomic step.
// It uses a lock because order across producers matters here, which lock-free queues do not keep.
template <class T>
class LimitQueue {
 public:
  explicit LimitQueue(size_t maxSize = std::numeric_limits<int>::max()) : _maxSize(maxSize) {}

  size_t Count() const {
    const std::scoped_lock lock(_mutex);
    return _items.size();
  }
  bool IsEmpty() const { return Count() == 0; }

  void Enqueue(T item) {
    const std::scoped_lock lock(_mutex);
    MakeRoom();
    _items.push_back(std::move(item));
  }

  // Sheds at most one item, however many come.
  void EnqueueAll(std::vector<T> items) {
    const std::scoped_lock lock(_mutex);
    MakeRoom();
    std::ranges::move(items, std::back_inserter(_items));
  }

  std::optional<T> Dequeue() {
    const std::scoped_lock lock(_mutex);
    if (_items.empty()) return std::nullopt;
    std::optional<T> front = std::move(_items.front());
    _items.pop_front();
    return front;
  }

  std::vector<T> DequeueAll() {
    const std::scoped_lock lock(_mutex);
    std::vector<T> all(std::make_move_iterator(_items.begin()), std::make_move_iterator(_items.end()));
    _items.clear();
    return all;
  }

  std::vector<T> ToListInstance() const {
    const std::scoped_lock lock(_mutex);
    return {_items.begin(), _items.end()};
  }

  void Clear() { DequeueAll(); }

  // Removes the first equal item.
  void Remove(const T& item) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = std::ranges::find(_items, item); found != _items.end()) _items.erase(found);
  }

  bool Contain(const T& item) const {
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_items, item) != _items.end();
  }

 private:
  void MakeRoom() {
    if (_items.size() > _maxSize) _items.pop_front();
  }

  const size_t _maxSize;
  mutable std::mutex _mutex;
  std::deque<T> _items;
};

}  // namespace qm
