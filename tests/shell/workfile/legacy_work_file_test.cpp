// Work files of versions 555 and below: every version's generated file loads to
// the workspace its layout states, a file that ends early anywhere is refused
// with the workspace unchanged, damaged files never get past the checks, and
// the finishing steps repair and complete what older versions lacked.
#include "shell/workfile/legacy/legacy_work_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <memory>
#include <random>

#include "engine/carbonate/carbonate_records.h"
#include "engine/pipeline/pipeline_records.h"
#include "engine/saturation/water_results_records.h"
#include "graphs/graph_index_records.h"
#include "input/records.h"
#include "input/waterform/water_form_records.h"
#include "input/waterform/water_form_store.h"
#include "shell/workfile/legacy/legacy_layout.h"
#include "tests/shell/workfile/legacy_fixture.h"
#include "tests/shell/workfile/work_file_fixture.h"
#include "treatment/files/older_product_records.h"
#include "treatment/product/new_product.h"
#include "treatment/product_table_codec.h"

namespace {

using namespace worktest;
namespace E = AnalysisElement;

constexpr int16_t kVersionsOfNote[] = {111, 141, 511, 529, 538, 549, 555};

class LegacyWorkFile : public WorkFileTest {
  protected:
    // The workspace before each load: the pattern of generation 1.
    void PutWorkspace(const oldfile::Steady& steady = {}) {
        before = oldfile::WorkspaceBefore(steady);
        ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
        before = workfile::EncodeWorkFile();
    }
    // What the load states, in the program's own form: the fixture's image with
    // the new product the load begins with where the file holds no table.
    std::vector<uint8_t> Expected(int version, const oldfile::Fixture& f) {
        std::vector<uint8_t> e = f.expected;
        if (version < 550) {
            auto table = std::make_unique<ProductTable>();
            auto older = std::make_unique<OlderProductState>();
            InitNewProduct(1, *table, *older);
            EXPECT_TRUE(ProductTableToBytes(*table, e.data() + kRecordTable[89].offset,
                                            kRecordTable[89].size));
        }
        const std::vector<uint8_t> keep = workfile::EncodeWorkFile();
        EXPECT_TRUE(workfile::DecodeWorkFile(e.data(), e.size(), workfile::kRecordCount));
        // No older file holds the multi-mix values as entered: each entered
        // source water counts as entered as stored. A single water's row that
        // disagrees with its water (the pattern's do) gives way to it too.
        ClearRowsTheirWatersDisagreeWith();
        TakeStoredAsEnteredWhereMissing();
        if ((version >= 122 && version <= 124) || (version >= 510 && version <= 512)) {
            // One set of acids for every water: each water's own is that set.
            for (float* acids : waterOrganicAcids)
                std::memcpy(acids, organicAcids, sizeof organicAcids);
        }
        if (version <= 125 || (version >= 500 && version <= 513)) {
            // Old files get the pH-alkalinity line of their surface water.
            const float ph = surfaceWater.values[E::kPh];
            extrapolatedAlkCurve = AlkCurveCoefficients{};
            extrapolatedAlkCurve.logSlope = 1.43f;
            extrapolatedAlkCurve.intercept =
                ph - 1.43f * std::log10(surfaceWater.values[E::kAlkalinity]);
            extrapolatedAlkCurvePh = ph;
        }
        const std::vector<uint8_t> canonical = workfile::EncodeWorkFile();
        EXPECT_TRUE(workfile::DecodeWorkFile(keep.data(), keep.size(), workfile::kRecordCount));
        return canonical;
    }
    int32_t Load(const std::vector<uint8_t>& file) {
        return LoadLegacyWorkFileImage(file, nullptr, "old file");
    }
    // The expected image with the injection and formation waters' carbonate the
    // load found (versions that keep none): its own calculation of each water
    // gives it, and nothing else changes.
    static std::vector<uint8_t> WithFoundCarbonate(int version,
                                                   const std::vector<uint8_t>& expected) {
        const legacy::Form* f = legacy::FormOf(31, static_cast<int16_t>(version));
        if (f != nullptr && f->stored == legacy::Stored::kCurrent) return expected;
        const CarbonateSnapshotRecord found = CarbonateSnapshot;
        const SavedCarbonateConstants injection = savedCarbonateConstants[SavedWater::kInjection];
        const SavedCarbonateConstants formation = savedCarbonateConstants[SavedWater::kFormation];
        const std::vector<uint8_t> keep = workfile::EncodeWorkFile();
        EXPECT_TRUE(
            workfile::DecodeWorkFile(expected.data(), expected.size(), workfile::kRecordCount));
        CarbonateSnapshot.injection = found.injection;
        CarbonateSnapshot.formation = found.formation;
        savedCarbonateConstants[SavedWater::kInjection] = injection;
        savedCarbonateConstants[SavedWater::kFormation] = formation;
        const std::vector<uint8_t> image = workfile::EncodeWorkFile();
        EXPECT_TRUE(workfile::DecodeWorkFile(keep.data(), keep.size(), workfile::kRecordCount));
        return image;
    }
    // The first record in which two images differ, or -1.
    static int FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        for (int r = 1; r < workfile::kRecordCount; ++r) {
            const auto& row = kRecordTable[r];
            if (std::memcmp(a.data() + row.offset, b.data() + row.offset, row.size) != 0) return r;
        }
        return -1;
    }
    std::vector<uint8_t> before;
};

TEST_F(LegacyWorkFile, EveryVersionLoadsToTheWorkspaceItsLayoutStates) {
    PutWorkspace();
    // No older file carries a version word of 0 or below: such a word is refused.
    for (int v : {-32768, -1, 0}) {
        ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
        const oldfile::Fixture f = oldfile::Make(v, before);
        const Snapshot snapshot = TakeSnapshot();
        win::ClearMessageBoxLog();
        ASSERT_EQ(Load(f.file), -1) << "version " << v;
        EXPECT_EQ(Refusals(), 1);
        EXPECT_TRUE(TakeSnapshot() == snapshot);
    }
    std::vector<int> versions;
    for (int v = 1; v <= 555; ++v) versions.push_back(v);
    for (int v : versions) {
        ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
        const oldfile::Fixture f = oldfile::Make(v, before);
        const std::vector<uint8_t> expected = Expected(v, f);
        win::ClearMessageBoxLog();
        ASSERT_EQ(Load(f.file), 0) << "version " << v;
        EXPECT_EQ(mainWindowState.loadedVersion, v);
        ASSERT_EQ(BoxesWithText(kRestoredText), 1) << "version " << v;
        const std::vector<uint8_t> got = workfile::EncodeWorkFile();
        const int r = FirstDifference(got, WithFoundCarbonate(v, expected));
        ASSERT_EQ(r, -1) << "version " << v << ", record " << r;
        if (v >= 507 && v <= 549) {
            // All of the base record but the first byte of the file name.
            EXPECT_EQ(std::memcmp(olderProduct.baseRecord, f.olderBase.data(), 122), 0) << v;
            EXPECT_EQ(std::memcmp(olderProduct.baseRecord + 123, f.olderBase.data() + 123, 3842), 0)
                << "version " << v;
        }
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(LegacyWorkFile, AFileThatEndsEarlyIsRefusedAndChangesNothing) {
    PutWorkspace();
    for (int16_t v : kVersionsOfNote) {
        oldfile::Steady steady;
        if (v == 549) steady.componentCount = 9;
        ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
        const oldfile::Fixture f = oldfile::Make(v, before, steady);
        // Every place a record begins in the file, and a byte inside it.
        const oldfile::Fixture& whole = f;
        std::vector<size_t> cuts = {0, 1};
        for (size_t i = 0; i < whole.starts.size(); ++i) {
            const size_t end =
                i + 1 < whole.starts.size() ? whole.starts[i + 1] : whole.file.size();
            cuts.push_back(whole.starts[i]);
            cuts.push_back((whole.starts[i] + end) / 2 + 1);
        }
        cuts.push_back(whole.file.size() - 1);
        const Snapshot snapshot = TakeSnapshot();
        for (size_t cut : cuts) {
            std::vector<uint8_t> file(whole.file.begin(), whole.file.begin() + cut);
            win::ClearMessageBoxLog();
            ASSERT_EQ(Load(file), -1) << "version " << v << " cut at " << cut;
            ASSERT_EQ(Refusals(), 1);
            ASSERT_EQ(BoxesWithText(kRestoredText), 0);
            ASSERT_TRUE(TakeSnapshot() == snapshot) << "version " << v << " cut at " << cut;
        }
        ASSERT_EQ(Load(whole.file), 0) << "version " << v;
    }
    EXPECT_TRUE(failures.empty());
}

// Three thousand damaged files in four slices of their own seeds, run side by
// side.
class LegacyWorkFileDamage : public LegacyWorkFile, public ::testing::WithParamInterface<int> {};

TEST_P(LegacyWorkFileDamage, RandomDamageLoadsOrIsRefusedWithoutHarm) {
    const uint32_t kSeed = 5131 + static_cast<uint32_t>(GetParam());
    constexpr int kCases = 3000 / 4;
    std::printf("seed %u, %d cases\n", kSeed, kCases);
    PutWorkspace();
    std::mt19937 random(kSeed);
    std::vector<std::vector<uint8_t>> files;
    for (int16_t v : {-5, 0, 111, 123, 141, 250, 506, 511, 529, 538, 542, 549, 550, 555}) {
        oldfile::Steady steady;
        steady.componentCount = v == 549 ? 9 : 3;
        files.push_back(oldfile::Make(v, before, steady).file);
    }
    int loaded = 0, refused = 0;
    for (int i = 0; i < kCases; ++i) {
        std::vector<uint8_t> m = files[random() % files.size()];
        switch (random() % 5) {
            case 0:
                for (int k = 0, n = 1 + static_cast<int>(random() % 16); k < n; ++k)
                    m[random() % m.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1:
                bytes::PutI16(m.data(), static_cast<int16_t>(random() % 600 - 40));
                break;
            case 2:  // the component count of the older product block
                if (m.size() > 26 + 4) {
                    const int16_t v = bytes::GetI16(m.data());
                    if (v >= 507 && v <= 549) {
                        // the block's place follows from the layout; look for its name instead
                        for (size_t at = 0; at + 200 < m.size(); ++at)
                            if (std::memcmp(m.data() + at, "OLDPROD.PRD", 11) == 0) {
                                bytes::PutI16(m.data() + at - 120,
                                              static_cast<int16_t>(random() % 80 - 20));
                                break;
                            }
                    }
                }
                break;
            case 3:
                m.resize(random() % m.size());
                break;
            default:
                for (int k = 0; k < 64; ++k)
                    m[random() % m.size()] = static_cast<uint8_t>(random());
                break;
        }
        const Snapshot snapshot = TakeSnapshot();
        if (Load(m) == 0) {
            ++loaded;
            SetSaveMenuItems();
            CleanStoredAnalyses();
        } else {
            ++refused;
            ASSERT_TRUE(TakeSnapshot() == snapshot) << "case " << i;
        }
    }
    EXPECT_GT(loaded, kCases / 10);
    EXPECT_GT(refused, kCases / 10);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Slices, LegacyWorkFileDamage, ::testing::Range(0, 4));

// A value no calculation gives (not finite, or beyond the 1e37 the engine
// bounds every value it stores with) planted in the middle of each record a
// generated file of each older layout stores, its waters not entered: the
// file is refused with a message naming the record, or it opens, a message
// naming the record when the value was let go, and the workspace the program
// then saves opens again. The program never writes a file it refuses (seen
// failing: 3e38 in a profile's results opened, and the saved file was refused
// with "record 146 (...) is beyond any the program stores").
class LegacyWorkFileResults : public LegacyWorkFile, public ::testing::WithParamInterface<int> {};

TEST_P(LegacyWorkFileResults, AValueNoCalculationGivesNeverReachesASavedFile) {
    constexpr int kSlices = 4;
    const float kBad[] = {3.0e38f, -3.0e38f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
    oldfile::Steady steady;
    steady.noFlags = true;
    PutWorkspace(steady);
    const std::vector<int> versions = oldfile::FirstVersionOfEachLayout();
    ASSERT_GT(versions.size(), 20u);
    int opened = 0, refused = 0, planted = 0, forgotten = 0;
    std::vector<std::string> faults;
    auto reopen = [&faults](const std::string& what) {
        std::string why;
        if (LoadWorkFileImage(workfile::EncodeWorkFile(), &why) != 0)
            faults.push_back(what + ": the saved file is refused: " + why);
    };
    // Each record in each form a version stores it in, met first in the
    // slice's own versions.
    std::vector<std::vector<std::pair<int, size_t>>> forms(workfile::kRecordCount);
    for (size_t i = 0; i < versions.size(); ++i) {
        const int v = versions[i];
        const oldfile::Fixture f = oldfile::Make(v, before, steady);
        for (int r = 1; r < workfile::kRecordCount; ++r) {
            const size_t n = f.recordBytes[r];
            // The flags and the multi-mix state words hold no reals: a value
            // planted in them enters a water or moves an index.
            if (n < 4 || (r >= 190 && r <= 194)) continue;
            const oldfile::Stored s = oldfile::FormFor(r, v);
            bool seen = false;
            for (const auto& [u, bytes] : forms[r])
                seen |= bytes == n && oldfile::FormFor(r, u).kind == s.kind;
            if (seen) continue;
            forms[r].emplace_back(v, n);
            if (i % kSlices != static_cast<size_t>(GetParam())) continue;
            const size_t at = f.recordAt[r] + n / 8 * 4;
            for (float bad : kBad) {
                char what[80];
                std::snprintf(what, sizeof what, "version %d, record %d, %g", v, r, bad);
                std::vector<uint8_t> file = f.file;
                bytes::PutF32(file.data() + at, bad);
                ++planted;
                ASSERT_TRUE(
                    workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
                win::ClearMessageBoxLog();
                if (Load(file) != 0) {
                    ++refused;
                    if (Refusals() != 1)
                        faults.push_back(std::string(what) + ": refused without a word");
                    continue;
                }
                ++opened;
                // A result let go is named by its record.
                for (const auto& b : win::MessageBoxLog())
                    if (b.text.find("no calculation gives") != std::string::npos) {
                        ++forgotten;
                        if (b.text.find("record " + std::to_string(r) + " (") == std::string::npos)
                            faults.push_back(std::string(what) + ": " + b.text);
                    }
                reopen(what);
            }
        }
    }
    std::printf("%d planted: %d opened (%d told of a result let go), %d refused\n", planted,
                opened, forgotten, refused);
    std::string shown;
    for (size_t k = 0; k < faults.size() && k < 40; ++k) shown += faults[k] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << shown;
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Slices, LegacyWorkFileResults, ::testing::Range(0, 4));

TEST_F(LegacyWorkFile, NeighbouringVersionsDifferOnlyWhereTheirLayoutsDo) {
    // The second series reads like the first above 140, the descriptions like 139.
    for (int v = 200; v <= 499; v += 37) {
        EXPECT_EQ(legacy::HeaderPlaceOf(static_cast<int16_t>(v)).descriptionBytes, 110u) << v;
        for (int r = 17; r < workfile::kRecordCount; ++r) {
            if (r == 177 || r == 211) continue;
            const legacy::Form* a = legacy::FormOf(r, static_cast<int16_t>(v));
            const legacy::Form* b = legacy::FormOf(r, 141);
            ASSERT_EQ(a, b) << "version " << v << " record " << r;
        }
    }
    // Steps of the first series recur in the third, 388 later, but for the
    // product block and record 115.
    for (auto [first, third] : {std::pair{123, 511}, {130, 518}, {141, 529}}) {
        for (int r = 1; r < workfile::kRecordCount; ++r) {
            if ((r >= 89 && r <= 113) || r == 115) continue;
            if (r >= 283) break;  // what came from 523 on is the third series' alone
            ASSERT_EQ(legacy::FormOf(r, static_cast<int16_t>(first)),
                      legacy::FormOf(r, static_cast<int16_t>(third)))
                << first << " and " << third << ", record " << r;
        }
    }
    // 538 and 539: analyses and rows widen.
    EXPECT_EQ(legacy::HeaderPlaceOf(538).analysisBytes, 204u);
    EXPECT_EQ(legacy::HeaderPlaceOf(539).analysisBytes, 268u);
    EXPECT_EQ(legacy::HeaderPlaceOf(111).descriptionBytes, 0u);
    EXPECT_EQ(legacy::HeaderPlaceOf(145).descriptionBytes, 640u);
    EXPECT_EQ(legacy::HeaderPlaceOf(530).descriptionBytes, 1024u);
}

TEST_F(LegacyWorkFile, TheProductBlockOfEachBand) {
    PutWorkspace();
    auto load = [&](int v, int components) {
        oldfile::Steady steady;
        steady.componentCount = static_cast<int16_t>(components);
        ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
        olderProduct.limitsWord = 77;
        const oldfile::Fixture f = oldfile::Make(v, before, steady);
        ASSERT_EQ(Load(f.file), 0) << v;
    };
    // 549 with nine components: seven entries built from the base record, two read.
    load(549, 9);
    EXPECT_EQ(bytes::GetI16(olderProduct.baseRecord + 2), 9);
    EXPECT_EQ(std::memcmp(olderProduct.entries[0] + 12, olderProduct.baseRecord + 223, 523), 0);
    EXPECT_EQ(
        std::memcmp(olderProduct.entries[6] + 12, olderProduct.baseRecord + 223 + 6 * 523, 523), 0);
    EXPECT_EQ(std::memcmp(olderProduct.entries[0], olderProduct.baseRecord + 14, 4), 0);
    EXPECT_EQ(std::memcmp(olderProduct.entries[0] + 4, olderProduct.baseRecord + 70, 4), 0);
    EXPECT_EQ(std::memcmp(olderProduct.entries[0] + 8, olderProduct.baseRecord + 42, 4), 0);
    EXPECT_EQ(olderProduct.entries[7][0], 7);  // the fixture's entry bytes: c + k
    EXPECT_EQ(olderProduct.entries[8][1], 9);
    EXPECT_NE(olderProduct.limitsWord, 77u);
    // 542: the base record only; the entries stay as the new product left them.
    load(542, 3);
    EXPECT_EQ(olderProduct.limitsWord, 0u);
    EXPECT_EQ(olderProduct.baseRecord[122], 0);  // a dosing product: the name's first byte 0
    // 550: the whole product table; 506: no product at all.
    load(550, 3);
    EXPECT_EQ(productTable.baseRecordCode, 5);
    load(506, 3);
    EXPECT_STREQ(mixDoseProduct, "OLD FILE");
    EXPECT_EQ(resultStatus.productSelected, 0);
    // A component count the entries cannot hold, or a negative one, is refused.
    for (int bad : {-1, kProductRecordCount + 1}) {
        oldfile::Steady steady;
        steady.componentCount = static_cast<int16_t>(bad);
        const oldfile::Fixture f = oldfile::Make(545, before, steady);
        const Snapshot snapshot = TakeSnapshot();
        EXPECT_EQ(Load(f.file), -1) << bad;
        EXPECT_TRUE(TakeSnapshot() == snapshot);
    }
    EXPECT_TRUE(failures.empty());
}

TEST(LegacyWorkFileDates, GroupsFollowTheDateOrder) {
    struct Case {
        uint16_t order;
        int32_t stored, normal;
    } cases[] = {
        {0, 120395, 951203},    // month 12, day 3, year 95
        {1, 120395, 950312},    // day 12, month 3
        {2, 950312, 950312},    // already year first
        {0, 130395, 950103},    // month 13 becomes 1
        {2, 20010113, 800113},  // year 2001 becomes 80
        {7, 120395, 951203},    // an unknown order reads as month first
    };
    for (const Case& c : cases) {
        unitCodes.code[UnitItem::kBarium] = c.order;
        int32_t d = c.stored;
        NormalizeStoredDate(&d);
        EXPECT_EQ(d, c.normal) << c.order << " " << c.stored;
    }
    unitCodes.code[UnitItem::kBarium] = 0;
}

TEST_F(LegacyWorkFile, FinishingRepairsAndCompletesOlderWorkspaces) {
    PutWorkspace();
    oldfile::Fixture f = oldfile::Make(111, before);
    auto analysisAt = [&](int record) {
        // Where record `record` lies in a version-111 file: found by its head.
        for (size_t at = 2; at + 12 < f.file.size(); ++at)
            if (bytes::GetI16(f.file.data() + at) == record * 10 &&
                bytes::GetI32(f.file.data() + at + 2) == oldfile::kSteadyDate)
                return at;
        return size_t{0};
    };
    const size_t surface = analysisAt(18);
    ASSERT_NE(surface, 0u);
    bytes::PutF32(f.file.data() + surface + 12 + 4 * E::kChloride, -5.0f);
    bytes::PutF32(f.file.data() + surface + 12 + 4 * E::kMAlkalinity, -5.0f);
    bytes::PutF32(f.file.data() + surface + 12 + 4 * E::kAlkalinity, 0.0f);
    bytes::PutF32(f.file.data() + surface + 12 + 4 * E::kLead, 3.0f);
    bytes::PutI32(f.file.data() + surface + 2, 120395);
    win::ClearMessageBoxLog();
    ASSERT_EQ(Load(f.file), 0);
    EXPECT_EQ(surfaceWater.values[E::kChloride], 0.0f);
    EXPECT_EQ(surfaceWater.values[E::kMAlkalinity], -5.0f);
    EXPECT_EQ(surfaceWater.values[E::kLead], 0.0f);  // below 126
    EXPECT_EQ(surfaceWater.reportDate, 951203);
    // No alkalinity: the warning once, the intercept the pH itself.
    int warnings = 0;
    for (const auto& b : win::MessageBoxLog()) warnings += b.text.rfind("WARNING! pH", 0) == 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(extrapolatedAlkCurve.intercept, surfaceWater.values[E::kPh]);
    EXPECT_FLOAT_EQ(extrapolatedAlkCurve.logSlope, 1.43f);
    // pH control of an old file is reset.
    EXPECT_EQ(phControlSettings.phPredictionMethod, 3);
    EXPECT_EQ(phControlSettings.acidChemical, 0xFFFF);
    // Versions that kept one set of C2-C5 acids calculated every water with it:
    // each water takes that set; a version that keeps each water's own set, or
    // one that keeps no acids, is taken as it is.
    for (const int v : {121, 122, 123, 124, 125, 509, 510, 511, 512, 513}) {
        const oldfile::Fixture g = oldfile::Make(v, before);
        ASSERT_EQ(Load(g.file), 0) << "version " << v;
        const bool shared = (v >= 122 && v <= 124) || (v >= 510 && v <= 512);
        for (int w = 0; w < kFormWaterCount; ++w) {
            const bool same =
                std::memcmp(waterOrganicAcids[w], organicAcids, sizeof organicAcids) == 0;
            EXPECT_EQ(same, shared) << "version " << v << ", water " << w;
        }
        if (shared) {
            EXPECT_NE(organicAcids[0], 0.0f) << "version " << v;
        }
    }
    // The repaired workspace saves as a file the program opens: the rows as
    // entered agree with the repaired waters.
    std::string why;
    EXPECT_EQ(LoadWorkFileImage(workfile::EncodeWorkFile(), &why), 0) << why;

    // A typed value no form takes, which the saved file could not hold, is
    // refused on opening, naming it, and the workspace is as it was: the
    // surface water's C2 and a multi-mix water's residence time.
    const struct {
        int record;
        size_t offset;
        float value;
        const char* named;
    } typed[] = {{130, 0, 2.0e6f, "record 130 (C2-C5 acids of the surface water)"},
                 {179, 4, 400.0f, "record 179 (multi-mix residence times): water 1"}};
    for (const auto& t : typed) {
        const oldfile::Fixture g = oldfile::Make(550, before);
        ASSERT_NE(g.recordBytes[t.record], 0u) << t.record;
        std::vector<uint8_t> file = g.file;
        bytes::PutF32(file.data() + g.recordAt[t.record] + t.offset, t.value);
        ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
        const auto snapshot = TakeSnapshot();
        win::ClearMessageBoxLog();
        EXPECT_NE(Load(file), 0) << t.named;
        EXPECT_EQ(Refusals(), 1) << t.named;
        bool named = false;
        for (const auto& b : win::MessageBoxLog())
            named = named || b.text.find(t.named) != std::string::npos;
        EXPECT_TRUE(named) << t.named;
        EXPECT_TRUE(TakeSnapshot() == snapshot) << t.named;
    }

    // Pressure defaults by unit, the mixing ranges ordered and defaulted, the
    // graph choice, the alkalinity mode and a doseless product.
    struct PressureCase {
        uint16_t unit;
        float low, high, eval;
    } pressures[] = {{PressureUnit::kPsia, 14.7f, 14700.0f, 14.7f},
                     {PressureUnit::kBar, 1.0f, 1000.0f, 1.0f},
                     {PressureUnit::kKPa, 0.0f, 5.0f, 6.0f}};
    for (const PressureCase& p : pressures) {
        f = oldfile::Make(550, before);
        ASSERT_EQ(Load(f.file), 0);
        whatIfSettings.pressureLow = 0.0f;
        whatIfSettings.pressureHigh = 5.0f;
        whatIfSettings.pressureEval = 6.0f;
        unitCodes.code[UnitItem::kPressure] = p.unit;
        graphChoice.count = 0;
        alkalinityMode = 0;
        unitCodes.code[UnitItem::kMAlkalinity] = 4;
        mixingZoneSettings.mixLowPercent = 80.0f;
        mixingZoneSettings.mixHighPercent = 20.0f;
        bytes::PutI16(olderProduct.baseRecord, -1);
        resultStatus.productSelected = 1;
        legacy::FinishLegacyLoad(550, nullptr);
        EXPECT_EQ(whatIfSettings.pressureLow, p.low);
        EXPECT_EQ(whatIfSettings.pressureHigh, p.high);
        EXPECT_EQ(whatIfSettings.pressureEval, p.eval);
        EXPECT_EQ(graphChoice.count, 1);
        EXPECT_EQ(graphIndexCodes[1], 0xFFFF);
        EXPECT_EQ(alkalinityMode, 4);
        EXPECT_EQ(mixingZoneSettings.mixLowPercent, 20.0f);
        EXPECT_FLOAT_EQ(mixingZoneSettings.mixStepPercent, 10.0f);
        EXPECT_EQ(resultStatus.productSelected, 0);
        EXPECT_EQ(olderProduct.baseRecord[122], 1);
    }
    // A product file named NODOSE doses nothing either.
    bytes::PutI16(olderProduct.baseRecord, 3);
    std::memcpy(olderProduct.baseRecord + 122, "NODOSE.MET", 11);
    resultStatus.productSelected = 1;
    legacy::FinishLegacyLoad(550, nullptr);
    EXPECT_EQ(resultStatus.productSelected, 0);
    EXPECT_EQ(olderProduct.baseRecord[122], 1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(LegacyWorkFile, ResidenceTimesAreRebuiltForTwelveWatersAtMost) {
    PutWorkspace();
    oldfile::Steady steady;
    steady.lastWaterIndex = 40;
    legacy::Staging* s = new legacy::Staging;
    std::unique_ptr<legacy::Staging> owner(s);
    ASSERT_TRUE(workfile::DecodeWorkFile(before.data(), before.size(), workfile::kRecordCount));
    const oldfile::Fixture f = oldfile::Make(536, before, steady);
    legacy::StageWorkspace(*s);
    ASSERT_TRUE(legacy::ApplyLegacyFile(f.file.data(), f.file.size(), 536, *s));
    const uint8_t* times = s->image.data() + kRecordTable[179].offset;
    for (int k = 0; k < 12; ++k) {
        const float seconds = bytes::GetF32(times + 20 * k + 16);
        EXPECT_FLOAT_EQ(bytes::GetF32(times + 20 * k + 4), seconds / 86400.0f) << k;
    }
    // An index beyond the twelve waters is refused when the load commits.
    const Snapshot snapshot = TakeSnapshot();
    EXPECT_EQ(Load(f.file), -1);
    EXPECT_TRUE(TakeSnapshot() == snapshot);
}

}  // namespace
