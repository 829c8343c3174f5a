#pragma once

// A bisection that always starts from the same interval tries points fixed by
// the path of halvings that leads to them. A BisectionTree keeps a value per
// trial point along the paths taken, worked out when a path first reaches it,
// so a bisection run again and again pays for each point once and otherwise
// only walks down the tree. A value carries what its search needs to go on
// (its point and the interval halved to reach it), so that a walk keeps no
// state of its own and a child is made from its parent's value alone.

#include <cstddef>
#include <vector>

namespace kvz {

template <typename Value>
class BisectionTree {
 public:
  // The node of the first trial point; make() works out its value.
  template <typename Make>
  int first(Make make) {
    if (first_ == kNone) first_ = add(make);
    return first_;
  }
  // The node tried after `node`, in its upper or lower half; make(parent)
  // works out its value from the value of `node`.
  template <typename Make>
  int next(int node, bool upper, Make make) {
    int child = link(node, upper);
    if (child == kNone) [[unlikely]] {
      child = add([&] { return make(value(node)); });
      link(node, upper) = child;
    }
    return child;
  }
  const Value& value(int node) const { return nodes_[static_cast<std::size_t>(node)].value; }
  void clear() {
    nodes_.clear();
    first_ = kNone;
  }

 private:
  static constexpr int kNone = -1;
  struct Node {
    Value value;
    int lower = kNone;
    int upper = kNone;
  };
  int& link(int node, bool upper) {
    Node& n = nodes_[static_cast<std::size_t>(node)];
    return upper ? n.upper : n.lower;
  }
  template <typename Make>
  int add(Make make) {
    Value v = make();  // may end the run: nothing is kept then
    nodes_.push_back(Node{v});  // grows the vector: no reference into it is held
    return static_cast<int>(nodes_.size() - 1);
  }
  std::vector<Node> nodes_;
  int first_ = kNone;
};

}  // namespace kvz
