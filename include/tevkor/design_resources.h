#pragma once

#include "include/tevkor/tevkor_export.h"

#include <array>
#include <string>

// The host's design resources: the images a document keeps. While a document is open its images lie in
// a temporary folder of their own.

// The resource kind of images, as the resource dialogs name it.
constexpr int BitmapResourceKind = 11;

// The image resources of one open document.
struct CRUX_BitmapResources {
    int documentId = 0;
    // The document's temporary image folder, in the host's path form with a trailing backslash.
    std::wstring temporaryFolder;
};

// Opens the image resources of a document (creating its temporary folder); the same object on every call.
// Null when the folder cannot be made.
TEVKOR_EXPORT CRUX_BitmapResources* DesignResources_OpenDocument(int documentId);
// The image resources of an open document; null when the document has none.
TEVKOR_EXPORT CRUX_BitmapResources* DesignResources_GetBitmapResources(int documentId);
// Forgets the document's image resources and removes their folder.
TEVKOR_EXPORT void DesignResources_CloseDocument(int documentId);

// The host's image resource dialog: the user picks an image file (starting in `path`, with `fileName`
// proposed), which joins the document's resources. On confirmation `fileName` receives the resource's
// name and `path` the resources' folder; returns true. False when the user cancels, for another kind or
// without resources, or when a name does not fit the buffers of `capacity` characters.
TEVKOR_EXPORT bool BitmapResOpenDialogW(CRUX_BitmapResources* resources, int kind, wchar_t* path,
                                        wchar_t* fileName, int capacity);

// A surface of a document's design resources, as filling lists show it: its texture picture for each of
// the four seasons (a local image file; empty for none), whether it is the resources' default surface, and
// its diffuse colour (0x00RRGGBB).
struct ResSurfaceDefinition {
    static constexpr int Seasons = 4;
    std::array<std::wstring, Seasons> textures;
    bool isDefault = true;
    unsigned diffuseColor = 0x808080;
};

// Whether the document has surface resources at all.
TEVKOR_EXPORT bool GetSurfaceResources(int documentId);
// The surface with filling number `id`; false when the document has none of that number.
TEVKOR_EXPORT bool GetSurfaceDefinitionFromID(int documentId, int id, ResSurfaceDefinition& definition);
// Gives the document a surface (for the host's document and its modules); the document then has surface
// resources.
TEVKOR_EXPORT void SetSurfaceDefinition(int documentId, int id, const ResSurfaceDefinition& definition);
// Forgets every surface of the document.
TEVKOR_EXPORT void ClearSurfaceDefinitions(int documentId);
// The diffuse colour of a surface (0x00RRGGBB).
TEVKOR_EXPORT unsigned getAniSurfaceDiffuseColor(const ResSurfaceDefinition& definition);
// The current season of the animation settings, 1 to 4.
TEVKOR_EXPORT int get_ani_season();
