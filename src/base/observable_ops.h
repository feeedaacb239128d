// Operators that combine several observables.
#pragma once

#include <tuple>

#include "base/observable.h"

namespace velmora {
namespace detail {

using Boxes = std::vector<std::shared_ptr<const void>>;

template <class T>
Stream Boxed(const Observable<T>& source) {
  return source.Select([](const T& value) -> std::shared_ptr<const void> { return std::make_shared<T>(value); })
      .stream();
}

template <class T>
const T& Unbox(const std::shared_ptr<const void>& box) {
  return *static_cast<const T*>(box.get());
}

}  // namespace detail

template <class T>
Observable<T> Merge(const std::vector<Observable<T>>& sources) {
  std::vector<detail::Stream> streams;
  for (const Observable<T>& source : sources) streams.push_back(source.stream());
  return Observable<T>(detail::Stream::Merge(std::move(streams)));
}

template <class T, std::same_as<Observable<T>>... Others>
Observable<T> Merge(const Observable<T>& first, const Others&... others) {
  return Observable<T>(detail::Stream::Merge({first.stream(), others.stream()...}));
}

// Starts all at once and gives their first values, in the order of the sources. If one ends without a value the
// others still run to their end, but there is no result. The first error ends them all.
template <class T>
Observable<std::vector<T>> WhenAll(const std::vector<Observable<T>>& sources) {
  std::vector<detail::Stream> streams;
  for (const Observable<T>& source : sources) streams.push_back(detail::Boxed(source));
  return Observable<detail::Boxes>(detail::Stream::WhenAll(std::move(streams))).Select([](const detail::Boxes& boxes) {
    std::vector<T> values;
    for (const auto& box : boxes) values.push_back(detail::Unbox<T>(box));
    return values;
  });
}

// `auto [user, items] = co_await WhenAll(GetUser(), GetItems());`
template <class... Ts>
Observable<std::tuple<Ts...>> WhenAll(const Observable<Ts>&... sources) {
  const Observable<detail::Boxes> all(detail::Stream::WhenAll({detail::Boxed(sources)...}));
  return all.Select([](const detail::Boxes& boxes) {
    auto box = boxes.begin();
    return std::tuple<Ts...>{detail::Unbox<Ts>(*box++)...};
  });
}

// Emits `combine(a, b)` of the latest values whenever either changes, once both have one. It does not complete.
template <class A, class B, class F>
auto CombineLatest(Observable<A> first, Observable<B> second, F combine) {
  using Result = std::invoke_result_t<F, const A&, const B&>;
  return Observable<Result>::Create([=](Observer<Result> observer) {
    const auto latest = std::make_shared<std::pair<std::optional<A>, std::optional<B>>>();
    const auto combineIfReady = [=] {
      if (latest->first && latest->second) observer.OnNext(combine(*latest->first, *latest->second));
    };
    const auto fail = [=](std::exception_ptr error) { observer.OnError(error); };
    first.Do([=](const A& value) { latest->first = value; }).Subscribe(combineIfReady, fail).AddTo(observer);
    second.Do([=](const B& value) { latest->second = value; }).Subscribe(combineIfReady, fail).AddTo(observer);
  });
}

}  // namespace velmora
