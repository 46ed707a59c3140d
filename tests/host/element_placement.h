// Where each element kind of the document vocabulary may stand: the shortest chain of
// elements from a part's first element down to the kind, by the content model's pair rule.
// Shared by the tests and benchmarks that build documents holding every element kind
// (programs linked with zentrova_internal).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "core/content_model/content_model.h"
#include "core/vocab/vocab.h"
#include "reader/element_rules.h"
#include "reader/reader_internal.h"

namespace host {

// Every collection and object element except the document root and the TLF markup (which
// stands inside TLF text only).
inline std::vector<int32_t> DocumentElementKinds() {
    std::vector<int32_t> all;
    for (int32_t id = 1; id < zent::kvdprop_id::kEnd; ++id) all.push_back(id);
    for (int32_t id = zent::kvd_id::kObjectBase + 1; id < zent::kvd_id::kOutsideVocabulary; ++id)
        if (id != zent::kvd_id::DOMDocument && !zent::IsTLFMarkup(id)) all.push_back(id);
    return all;
}

// Whether the reader reads a kind natively with a full handler table (a collection, or an
// object element with a start routine).
inline bool ReadNatively(int32_t id) {
    if (zent::IsCollection(id)) return id < zent::kvdprop_id::kEnd;
    return !zent::IsTLFMarkup(id) && zent::KVDElementRule(id).start != nullptr;
}

// For each kind reachable from root: the chain of elements below root down to the kind
// (root's child first, the kind itself last), breadth first so each chain is the shortest.
// Raw collections are leaves: what they hold is captured, not read. Chains may pass through
// elements not read natively (they go to the host as foreign elements, and the content
// model still holds for their children).
inline std::map<int32_t, std::vector<int32_t>> ShortestChains(int32_t root) {
    const std::vector<int32_t> all = DocumentElementKinds();
    std::map<int32_t, int32_t> parent;
    std::deque<int32_t> queue{root};
    while (!queue.empty()) {
        const int32_t at = queue.front();
        queue.pop_front();
        if (zent::IsRawCollection(at)) continue;
        for (int32_t id : all) {
            if (id == root || parent.count(id) || !zent::KVDModelAllows(at, id)) continue;
            parent[id] = at;
            queue.push_back(id);
        }
    }
    std::map<int32_t, std::vector<int32_t>> chains;
    for (const auto& p : parent) {
        std::vector<int32_t> chain;
        for (int32_t at = p.first; at != root; at = parent[at]) chain.insert(chain.begin(), at);
        chains.emplace(p.first, std::move(chain));
    }
    return chains;
}

}  // namespace host
