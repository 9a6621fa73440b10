#pragma once
// One visitor made of several lambdas, for std::visit over a variant of plain values.

namespace safe_puzzle {

template <typename... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace safe_puzzle
