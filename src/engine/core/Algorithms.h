#pragma once

// The standard algorithms over a whole container, with an optional projection that picks the part of each
// element to look at, such as a member pointer. The web build's standard library has no range algorithms
// yet, so the game uses these on both platforms.

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace engine::algo {

// Hands an element over as it is.
struct Identity {
    template <typename T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

namespace detail {

// Turns a predicate on the projected element into one on the element.
template <typename Predicate, typename Projection>
constexpr auto Projected(Predicate& predicate, Projection& projection) {
    return [&](auto&& element) -> bool {
        return std::invoke(predicate, std::invoke(projection, std::forward<decltype(element)>(element)));
    };
}

// Turns an ordering of projected elements into one of elements.
template <typename Compare, typename Projection>
constexpr auto ProjectedOrder(Compare& compare, Projection& projection) {
    return [&](auto&& a, auto&& b) -> bool {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    };
}

}  // namespace detail

template <typename Range, typename Value, typename Projection = Identity>
constexpr auto Find(Range&& range, const Value& value, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& element) { return std::invoke(projection, element) == value; });
}

template <typename Range, typename Predicate, typename Projection = Identity>
constexpr auto FindIf(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range), detail::Projected(predicate, projection));
}

template <typename Range, typename Predicate, typename Projection = Identity>
constexpr bool AnyOf(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::any_of(std::begin(range), std::end(range), detail::Projected(predicate, projection));
}

template <typename Range, typename Predicate, typename Projection = Identity>
constexpr bool AllOf(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(std::begin(range), std::end(range), detail::Projected(predicate, projection));
}

template <typename Range, typename Predicate, typename Projection = Identity>
constexpr bool NoneOf(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::none_of(std::begin(range), std::end(range), detail::Projected(predicate, projection));
}

template <typename Range, typename Value>
constexpr auto Count(Range&& range, const Value& value) {
    return std::count(std::begin(range), std::end(range), value);
}

template <typename Range, typename Predicate, typename Projection = Identity>
constexpr auto CountIf(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(std::begin(range), std::end(range), detail::Projected(predicate, projection));
}

template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
constexpr void Sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(std::begin(range), std::end(range), detail::ProjectedOrder(compare, projection));
}

template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
void StableSort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::stable_sort(std::begin(range), std::end(range), detail::ProjectedOrder(compare, projection));
}

template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
constexpr bool IsSorted(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::is_sorted(std::begin(range), std::end(range), detail::ProjectedOrder(compare, projection));
}

// The first element whose projection is not ordered before the value.
template <typename Range, typename Value, typename Compare = std::less<>, typename Projection = Identity>
constexpr auto LowerBound(Range&& range, const Value& value, Compare compare = {}, Projection projection = {}) {
    return std::partition_point(std::begin(range), std::end(range), [&](auto&& element) {
        return std::invoke(compare, std::invoke(projection, element), value);
    });
}

// The first element whose projection the value is ordered before.
template <typename Range, typename Value, typename Compare = std::less<>, typename Projection = Identity>
constexpr auto UpperBound(Range&& range, const Value& value, Compare compare = {}, Projection projection = {}) {
    return std::partition_point(std::begin(range), std::end(range), [&](auto&& element) {
        return !std::invoke(compare, value, std::invoke(projection, element));
    });
}

template <typename Range, typename Value, typename Compare = std::less<>>
constexpr bool BinarySearch(Range&& range, const Value& value, Compare compare = {}) {
    return std::binary_search(std::begin(range), std::end(range), value, compare);
}

// The first of the smallest elements.
template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
constexpr auto MinElement(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::min_element(std::begin(range), std::end(range), detail::ProjectedOrder(compare, projection));
}

// A copy of the first of the smallest elements; the range must not be empty.
template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
constexpr auto Min(Range&& range, Compare compare = {}, Projection projection = {}) {
    return *MinElement(range, compare, projection);
}

// A copy of the first of the largest elements; the range must not be empty.
template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
constexpr auto Max(Range&& range, Compare compare = {}, Projection projection = {}) {
    auto largest = std::begin(range);
    for (auto each = largest; each != std::end(range); ++each) {
        if (std::invoke(compare, std::invoke(projection, *largest), std::invoke(projection, *each))) largest = each;
    }
    return *largest;
}

// Whether both hold the same number of elements and each pair compares equal once projected.
template <typename RangeA, typename RangeB, typename Equality = std::equal_to<>, typename ProjectionA = Identity,
          typename ProjectionB = Identity>
constexpr bool Equal(RangeA&& a, RangeB&& b, Equality equality = {}, ProjectionA projectionA = {},
                     ProjectionB projectionB = {}) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), [&](auto&& x, auto&& y) {
        return std::invoke(equality, std::invoke(projectionA, x), std::invoke(projectionB, y));
    });
}

}  // namespace engine::algo
