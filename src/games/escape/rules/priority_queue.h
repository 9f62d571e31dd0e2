#pragma once

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qm::escape {

// A binary max-heap on items with a three-way `CompareTo`. The standard heap would not do: it leaves the
// order of equal items open, and that order decides which moves a hint shows.
template <class T>
struct Heap {
  // An item rises only past parents that are strictly less.
  static void heapAdjustFromBottom(std::span<T> items, int n) {
    while (n > 0) {
      const int parent = (n - 1) / 2;
      if (items[parent].CompareTo(items[n]) >= 0) return;
      swap(items, parent, n);
      n = parent;
    }
  }

  // An item sinks past a child that it ties with; of two equal children it takes the left.
  static void heapAdjustFromTop(std::span<T> items, int n, int length) {
    for (int child = 2 * n + 1; child < length; child = 2 * n + 1) {
      if (child + 1 < length && items[child].CompareTo(items[child + 1]) < 0) ++child;
      if (items[n].CompareTo(items[child]) > 0) return;
      swap(items, n, child);
      n = child;
    }
  }

  // Ascending.
  static void HeapSort(std::span<T> items) {
    const int length = static_cast<int>(items.size());
    for (int n = length / 2 - 1; n >= 0; --n) heapAdjustFromTop(items, n, length);
    for (int last = length - 1; last > 0; --last) {
      swap(items, last, 0);
      heapAdjustFromTop(items, 0, last);
    }
  }

  static void swap(std::span<T> items, int i, int j) { std::swap(items[i], items[j]); }
};

// Hands out its greatest item first.
template <class T>
class PriorityQueue {
 public:
  static constexpr int defaultCapacity = 16;

  void Push(T item) {
    if (_heapLength == std::ssize(_buffer)) expand();
    _buffer[_heapLength] = std::move(item);
    Heap<T>::heapAdjustFromBottom(_buffer, _heapLength++);
  }

  const T& Top() const {
    if (Empty()) throw std::overflow_error("优先队列为空时无法执行返回队首操作");
    return _buffer[0];
  }

  void Pop() {
    if (Empty()) throw std::overflow_error("优先队列为空时无法执行出队操作");
    swap(0, --_heapLength);
    Heap<T>::heapAdjustFromTop(_buffer, 0, _heapLength);
  }

  bool Empty() const { return _heapLength == 0; }
  int Count() const { return _heapLength; }

  // The items in heap order.
  std::vector<T> getContent() const { return {_buffer.begin(), _buffer.begin() + _heapLength}; }

 private:
  void expand() { _buffer.resize(_buffer.size() * 2); }
  void swap(int i, int j) { Heap<T>::swap(_buffer, i, j); }

  std::vector<T> _buffer = std::vector<T>(defaultCapacity);
  int _heapLength = 0;
};

}  // namespace qm::escape
