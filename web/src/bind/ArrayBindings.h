#pragma once
// A std::array crosses to the page as a JavaScript array of its N elements.

#include <emscripten/bind.h>

#include <array>
#include <cstddef>
#include <utility>

namespace lexova::web {

template <typename T, std::size_t N, std::size_t... I>
void registerArrayElements(emscripten::value_array<std::array<T, N>>& array,
                           std::index_sequence<I...>) {
    (array.element(emscripten::index<I>()), ...);
}

template <typename T, std::size_t N>
void registerArray(const char* name) {
    emscripten::value_array<std::array<T, N>> array(name);
    registerArrayElements(array, std::make_index_sequence<N>{});
}

}  // namespace lexova::web
