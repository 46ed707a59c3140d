// Namespace URIs and property keys: the maker's host plus the path of each.
#pragma once

namespace zent {

#define ZENTROVA_NAMESPACE_HOST "http://ns.tarvo.com"

constexpr const char* kNamespaceHost = ZENTROVA_NAMESPACE_HOST;

// Build a URI from the host at compile time: ZENTROVA_NS("/kvd/2008/").
#define ZENTROVA_NS(path) ZENTROVA_NAMESPACE_HOST path

constexpr const char* kKVDNamespace = ZENTROVA_NS("/kvd/2008/");
constexpr const char* kFXGNamespace = ZENTROVA_NS("/fxg/2008");
constexpr const char* kTLFNamespace = ZENTROVA_NS("/textLayout/2008");
constexpr const char* kJSXNamespace = ZENTROVA_NS("/kvd/create_js_subset/2012/");

}  // namespace zent
