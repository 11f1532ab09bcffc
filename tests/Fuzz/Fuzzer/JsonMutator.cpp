// Changing bytes nearly always breaks JSON, and so tests little but the parser. An input that is JSON is therefore
// mostly changed as a tree.
#include "Base/Bytes.h"
#include "Base/Json.h"

#include <algorithm>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Base::Json;
using Random = std::minstd_rand;

// Lists the node and all its descendants, parents first. The pointers hold only until the tree is
// changed.
void collect(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Json& child : node) {
            collect(child, nodes);
        }
    }
}

// The root is always in the list, so the division never meets a zero size.
Json& anyNode(Json& root, Random& random) {
    std::vector<Json*> nodes;
    collect(root, nodes);
    return *nodes[random() % nodes.size()];
}

const Json& anyOf(const Json& list, Random& random) {
    return list[random() % list.size()];
}

void mutate(Json& root, Random& random) {
    static const Json numbers = Json::parse(R"([0, 1, -1, 2, 31, 32, 0.5, 1e-30, 1e-45, 1000, 65536, 1e9, -1e9,
        2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615,
        3e38, -3e38, 1e300])");
    static const Json others = Json::parse(R"([null, true, false, 0, "", "#", "..", [], {}])");

    Json& node = anyNode(root, random);
    // A copy, since the donor may contain the node, lie within it or be the same one.
    const Json donor = anyNode(root, random);
    // One time in eight the node may change its kind. The other branches keep it, so that the
    // result still gets past a reader's type checks. A null matches none of them and stays.
    if (random() % 8 == 0) {
        node = random() % 2 == 0 ? donor : anyOf(others, random);
    } else if (node.is_number()) {
        node = anyOf(numbers, random);
    } else if (node.is_boolean()) {
        node = !node.get<bool>();
    } else if (node.is_string() && donor.is_string()) {
        node = donor;
    } else if (node.is_string()) {
        Base::Bytes text = Base::ToBytes(node.get<std::string>());
        // The text may grow by up to 16 bytes. `LLVMFuzzerMutate` returns the new length, to which
        // the buffer is then cut.
        const std::size_t size = text.size();
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
        node = Base::AsText(text);
    } else if (node.is_structured() && !node.empty() && random() % 2 == 0) {
        node.erase(std::next(node.begin(), random() % node.size()));
    } else if (node.is_array()) {
        // An empty array takes the donor, while a filled one repeats one of its own elements and
        // so keeps to kinds it already holds.
        node.push_back(node.empty() ? donor : Json(anyOf(node, random)));
    } else if (node.is_object() && donor.is_object()) {
        node.update(donor);
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    // Without exceptions, a failed parse gives a discarded value, which is not structured. One
    // tree in four is still changed as bytes, to reach the parser too.
    if (Json json = Json::parse(data, data + size, nullptr, false); json.is_structured() && random() % 4 != 0) {
        mutate(json, random);
        // Mutated strings may no longer be UTF-8, on which a strict dump would throw.
        const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
        // A text that is too long is dropped before `data` is touched, so the fallback below
        // starts from the original input.
        if (text.size() <= maxSize) {
            std::ranges::copy(text, data);
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
