#pragma once

#include "Host/Scene/Scenode.h"

#include <functional>

namespace Host {

/// Gives the asset of that name which is a `type`, or an empty handle.
using AssetResolver = std::function<Ref<Object>(std::string_view name, const Base::Type& type)>;

/// Reads a template: a tree of scene objects that lies outside the scene, so that it is never notified, found or
/// drawn, and serves to be copied by `Instantiate`. Every member of a node may be left out.
///
///     {"Name": "Root", "Active": true, "Layer": 5,
///      "Components": {"RectTransform": {"SizeDelta": [10, 20]}, "Image": {"Sprite": "UI/panel"}},
///      "Children": [...]}
///
/// A component's key is the full name of a described type, or its short name if no other component has that. A handle
/// field holds the name of an asset, or "#Path/From/Root" for a node of the template ("#" is the root). A field of a
/// component type gets that component of the node or template.
///
/// The result is an asset, named `name` unless it says otherwise. Throws `Base::FormatError`, naming the node, for
/// anything that is unknown or does not fit.
Ref<Scenode> ReadTemplate(std::string_view text, std::string name, const AssetResolver& findAsset);

/// Reads {"<type>": {<fields>}}, in which the type is a described `DataAsset`, by the same rules.
Ref<Object> ReadDataAsset(std::string_view text, const AssetResolver& findAsset);

} // namespace Host
