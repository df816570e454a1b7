#pragma once

#include "include/tevkor/tevkor_export.h"

// The resources of one open document: its id among the host's documents.
class TEVKOR_EXPORT KorvnDocumentResources {
public:
    explicit KorvnDocumentResources(int documentId) : m_documentId(documentId) {}
    int getDocumentID() const { return m_documentId; }

private:
    int m_documentId;
};

// The array data of a host document as native modules hand it to a mask: its settings block and its
// resources. The document owns both; either may be missing.
class TEVKOR_EXPORT ArrayData {
public:
    ArrayData(double* settings, KorvnDocumentResources* resources)
        : m_settings(settings), m_resources(resources) {}
    // The settings block; null when the document has none.
    double* holeArraySetting_STW() const { return m_settings; }
    // The document's resources; null when none.
    KorvnDocumentResources* getKorvnDocumentResource() const { return m_resources; }

private:
    double* m_settings;
    KorvnDocumentResources* m_resources;
};
