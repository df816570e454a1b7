#pragma once

#include "include/tevkor/tevkor_export.h"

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
