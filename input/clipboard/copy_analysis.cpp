// CopyAnalysis and PasteAnalysis: the working analysis to and from
// "tkIntermediate", bound to the program's records.
#include <cstring>
#include <vector>

#include "engine/carbonate/carbonate_records.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/pipeline/checks/sulfide_alkalinity.h"
#include "engine/records.h"
#include "input/clipboard/analysis_transfer.h"
#include "input/clipboard/analysis_travel.h"
#include "input/clipboard/clipboard_analysis.h"
#include "input/clipboard/clipboard_messages.h"
#include "input/clipboard/paste_checks.h"
#include "input/clipboard_records.h"
#include "input/description_records.h"
#include "input/records.h"
#include "input/unit_factor_records.h"
#include "input/waterform/water_form_records.h"
#include "platform/system/clipboard.h"
#include "reporttext/report_buffer_records.h"
#include "shell/records.h"
#include "shell/startup/startup_records.h"

namespace {

constexpr const char* kOpenFailed = "Error opening clipboard. Analysis not posted.";
constexpr const char* kAllocFailed = "Error allocating clipboard memory. Analysis not posted.";

// Bundles pointers to the live working records, so AnalysisToTransfer reads straight from them;
// PastedRecords::Travel builds the same bundle over private copies instead.
TravelAnalysis WorkingAnalysis() {
    return TravelAnalysis{&currentAnalysis,      &currentDescription, organicAcids,
                          &currentResidenceTime, &corrosionTarget,    SaturationResults,
                          &dissolvedCO2Copy};
}

// The user's unit codes, alkalinity mode, factor table and reporting mode, through which both copy
// and paste convert values.
TravelUnits UserUnits() {
    return TravelUnits{&unitCodes, alkalinityMode, UnitFactorTable, reportingMode};
}

// The records a paste fills before they become the working ones.
struct PastedRecords {
    // PasteAnalysis sets the analysis and description from the working ones; every other field
    // starts at zero until TransferToAnalysis fills it.
    WaterAnalysis analysis;
    SampleDescription description;
    float acids[4] = {};
    float residence = 0.0f;
    float corrosion = 0.0f;
    float saturation[64] = {};
    float dissolvedCo2 = 0.0f;
    // The pointers lead into this object, so the bundle is good only while this PastedRecords
    // lives; PasteAnalysis builds it twice over the same copies.
    TravelAnalysis Travel() {
        return TravelAnalysis{&analysis,  &description, acids,        &residence,
                              &corrosion, saturation,   &dissolvedCo2};
    }
};

// The clipboard's block of a format as bytes, empty when it holds none.
std::vector<uint8_t> BlockBytes(win::UINT format) {
    // Must run while the clipboard is open, and PasteAnalysis calls it before CloseClipboard; a
    // missing block or a failed lock gives an empty vector, which the decoder then rejects as too
    // short.
    const auto block = static_cast<win::HGLOBAL>(win::GetClipboardData(format));
    if (block == nullptr) return {};
    const auto* bytes = static_cast<const uint8_t*>(win::GlobalLock(block));
    if (bytes == nullptr) return {};
    // Copies the whole global block (GlobalSize), so the bytes outlive the clipboard's closing.
    std::vector<uint8_t> copy(bytes, bytes + win::GlobalSize(block));
    win::GlobalUnlock(block);
    return copy;
}

// The staging record onto the clipboard.
int PostAnalysis(const AnalysisTransfer& staging) {
    // Failure reports its own message and returns -1; success returns 0.
    if (!win::OpenClipboard(mainWindowState.mainWindow)) {
        ReportClipboardFailure(kOpenFailed);
        return -1;
    }
    // Takes the clipboard over and drops whatever formats it held before.
    win::EmptyClipboard();
    // GHND allocates moveable, zero-filled memory, so any byte EncodeAnalysisBlock leaves
    // unwritten reads as zero.
    const win::HGLOBAL block = win::GlobalAlloc(win::GHND, kAnalysisTransferBlockBytes);
    auto* bytes = block != nullptr ? static_cast<uint8_t*>(win::GlobalLock(block)) : nullptr;
    if (bytes == nullptr) {
        // The block is freed and the clipboard closed on this path, so neither stays held after
        // the failure.
        if (block != nullptr) win::GlobalFree(block);
        win::CloseClipboard();
        ReportClipboardFailure(kAllocFailed);
        return -1;
    }
    EncodeAnalysisBlock(staging, bytes);
    win::GlobalUnlock(block);
    // Once handed to SetClipboardData the block belongs to the clipboard and is not freed here.
    win::SetClipboardData(clipboardFormats.cfIntermediate, block);
    win::CloseClipboard();
    // Set only on this path, after the analysis is posted.
    analysisOnClipboard = 1;
    return 0;
}

}  // namespace

int CopyAnalysis() {
    reportBuffer.leftMargin = 0;
    AnalysisTransfer staging;
    AnalysisToTransfer(WorkingAnalysis(), UserUnits(), staging);
    return PostAnalysis(staging);
}

// Posts the working analysis with its values replaced by `typed`, which must hold a full values
// array; the working analysis itself is untouched, and the alkalinity then goes out as typed.
int CopyAnalysisValues(const float* typed) {
    reportBuffer.leftMargin = 0;
    WaterAnalysis water = currentAnalysis;
    std::memcpy(water.values, typed, sizeof water.values);
    TravelAnalysis from = WorkingAnalysis();
    from.analysis = &water;
    AnalysisTransfer staging;
    AnalysisToTransfer(from, UserUnits(), staging);
    SendAlkalinityAsTyped(water.values, UserUnits(), staging);
    return PostAnalysis(staging);
}

// Writes `label` into one description text before copying, which changes the working description
// itself; an out-of-range field skips the write, and a null label leaves the text empty.
int CopyLabelledAnalysis(const char* label, int descriptionField) {
    constexpr int kTexts = sizeof currentDescription.text / sizeof currentDescription.text[0];
    if (descriptionField >= 0 && descriptionField < kTexts) {
        char* text = currentDescription.text[descriptionField];
        std::memset(text, 0, sizeof currentDescription.text[0]);
        const char* from = label != nullptr ? label : "";
        // The text is zero-filled first and at most its size minus one is copied, so it always
        // ends in a terminator.
        std::memcpy(text, from, strnlen(from, sizeof currentDescription.text[0] - 1));
    }
    return CopyAnalysis();
}

// Returns -1 when the clipboard cannot open, holds no readable analysis, or the analysis is
// refused; 0 once the working records are replaced.
int PasteAnalysis() {
    reportBuffer.leftMargin = 0;
    if (!win::OpenClipboard(mainWindowState.mainWindow)) {
        ReportClipboardFailure(kOpenFailed);
        return -1;
    }
    AnalysisTransfer staging;
    // Set by the decoder to mark the slots that held no finite number, and turned into a refusal
    // text below.
    uint64_t notFinite = 0;
    const std::vector<uint8_t> bytes =
        win::IsClipboardFormatAvailable(clipboardFormats.cfIntermediate)
            ? BlockBytes(clipboardFormats.cfIntermediate)
            : std::vector<uint8_t>{};
    // The clipboard is closed once the bytes are copied, before any decoding or message box.
    win::CloseClipboard();
    // A block too short for an analysis is no analysis.
    if (!DecodeAnalysisTransfer(bytes.data(), bytes.size(), staging, &notFinite)) {
        ReportClipboardEmpty();
        return -1;
    }
    // The analysis is taken into copies of the working records and checked
    // there: a refused one leaves the working analysis as it was.
    const FieldUnits units = UserFieldUnits();
    // The checks run in order and each later one only while none has refused yet, so the first
    // refusal is the one reported.
    std::string refusal = NotFiniteSlotRefusal(notFinite, units);
    if (refusal.empty() && PastesSenderUnits(staging))
        refusal = NotFiniteSentRefusal(staging.sender.notFinite, units);
    // Starting from the working records keeps every field the transfer does not write as it was.
    PastedRecords pasted{currentAnalysis, currentDescription};
    if (refusal.empty()) {
        TransferToAnalysis(staging, UserUnits(), pasted.Travel());
        refusal = PastedAnalysisRefusal(pasted.Travel(), units);
    }
    if (refusal.empty()) {
        float values[AnalysisElement::kCount];
        std::memcpy(values, pasted.analysis.values, sizeof values);
        refusal = SulfideAlkalinityText(SulfideAgainstAlkalinity(values, pasted.acids),
                                        "the pasted water");
    }
    if (!refusal.empty()) {
        ReportPasteRefused(refusal);
        return -1;
    }
    // Only now do the working records change, all together; the residence time goes into the
    // form's copy as well.
    currentAnalysis = pasted.analysis;
    currentDescription = pasted.description;
    std::memcpy(organicAcids, pasted.acids, sizeof pasted.acids);
    currentResidenceTime = formResidenceSeconds = pasted.residence;
    corrosionTarget = pasted.corrosion;
    std::memcpy(SaturationResults, pasted.saturation, sizeof pasted.saturation);
    dissolvedCO2Copy = pasted.dissolvedCo2;
    return 0;
}
