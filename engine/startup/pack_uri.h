#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringView>

#include <optional>

// A resource of a module named by a pack URI, "pack://application:,,,/<Module>;component/<path>".
struct PackUri {
    QString module; // "TevKor_StyleKit"
    QString path;   // "SnowWhiteStyles/MainDictionary.xaml"

    // Splits a pack URI of the application authority; nullopt for any other text, an empty module or path,
    // and a path that climbs out of the module ("..").
    FORMLOOM_EXPORT static std::optional<PackUri> Parse(QStringView uri);
};
