#include "engine/content/ContentDelivery.h"

#include "engine/content/ContentCache.h"
#include "engine/crypto/Sha256.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::AtomicFile;
using engine::Settings;
using engine::Sha256;
using engine::content::ContentDelivery;
using engine::content::ContentPackage;
using engine::content::OperationStatus;
using support::FakeBackend;
using support::FakeReply;
using namespace std::chrono_literals;

namespace {

struct Package {
    std::string name;
    std::string bytes;
};

// The NUL, 0x01 and 0xFF bytes would expose text handling anywhere on the way; the explicit length
// 3 keeps the NUL from ending the string, making 3003 bytes in all.
const Package kBm07{"bm07.pak", std::string(3000, 'x') + std::string("\0\x01\xff", 3)};
const Package kBm08{"bm08.pak", std::string(5000, 'y')};
const Package kBm09{"bm09.pak", "late addition"};

std::string Entry(const Package& package, const std::string& url) {
    return R"({"name": ")" + package.name + R"(", "url": ")" + url + R"(", "size": )" +
           std::to_string(package.bytes.size()) + R"(, "sha256": ")" + Sha256::Hex(package.bytes) + R"("})";
}

std::string Catalog(const std::string& version, const std::vector<Package>& packages) {
    std::string list;
    // Relative URLs let the same catalog text work from a folder and from the server.
    for (const auto& package : packages)
        list += (list.empty() ? "" : ", ") + Entry(package, "packages/" + package.name);
    return R"({"version": ")" + version + R"(", "labels": {"PurchasedGames": [)" + list + "]}}";
}

std::vector<std::string> NamesOf(const std::vector<ContentPackage>& packages) {
    std::vector<std::string> names;
    for (const auto& package : packages)
        names.push_back(package.name);
    return names;
}

class ContentDeliveryTest : public support::PlatformFixture {
protected:
    // Returns the operation whether it succeeded or failed, so callers check that themselves. If
    // the wait gives up, a failure is recorded but the test goes on with the unfinished operation.
    template <class Op> std::shared_ptr<Op> Await(std::shared_ptr<Op> operation) {
        EXPECT_TRUE(RunUntilReal([&] { return operation->isDone(); }));
        return operation;
    }

    // Bytes still to fetch for the label: the packages listed in the catalog minus those with a
    // good copy in the cache.
    long long SizeOfLabel() {
        auto size = Await(ContentDelivery::GetDownloadSize("PurchasedGames"));
        EXPECT_TRUE(size->succeeded()) << size->error();
        return size->result();
    }

    // A catalog with its packages in a local folder, as a demo without a server would have it.
    void UseLocalSource(const std::string& catalog, const std::vector<Package>& packages) {
        auto folder = scratch() / "source";
        ASSERT_TRUE(AtomicFile::Write(folder / "catalog.json", catalog));
        for (const auto& package : packages)
            ASSERT_TRUE(AtomicFile::Write(folder / "packages" / package.name, package.bytes));
        Settings::Set("content.catalogUrl", (folder / "catalog.json").string());
    }

    // Packages in the catalog but not passed here get no reply from this method, which lets a test
    // script its own for them.
    void ServeFrom(FakeBackend& backend, const std::string& catalog, const std::vector<Package>& packages) {
        backend.Script("/content/catalog.json", FakeReply::Json(catalog));
        for (const auto& package : packages)
            backend.Script("/content/packages/" + package.name,
                           FakeReply::Raw(package.bytes, "application/octet-stream"));
        Settings::Set("content.catalogUrl", backend.UrlOf("/content/catalog.json"));
    }
};

} // namespace

TEST_F(ContentDeliveryTest, DownloadsALabelWithProgressAndThenHasNothingLeftToFetch) {
    UseLocalSource(Catalog("1", {kBm07, kBm08}), {kBm07, kBm08});
    const long long total = static_cast<long long>(kBm07.bytes.size() + kBm08.bytes.size());
    EXPECT_EQ(SizeOfLabel(), total);

    auto download = ContentDelivery::DownloadDependencies("PurchasedGames");
    std::vector<long long> seen;
    // Records each change in the byte count: 0, then 3003 after bm07, then 8003 after bm08. From a
    // local source, progress therefore moves a whole package at a time, in catalog order.
    RunUntilReal([&] {
        auto done = download->downloadStatus().downloadedBytes;
        if (seen.empty() || seen.back() != done) seen.push_back(done);
        return download->isDone();
    });
    ASSERT_EQ(download->status(), OperationStatus::Succeeded) << download->error();
    EXPECT_EQ(seen, (std::vector<long long>{0, static_cast<long long>(kBm07.bytes.size()), total}));
    EXPECT_EQ(download->downloadStatus().totalBytes, total);
    EXPECT_DOUBLE_EQ(download->downloadStatus().fraction(), 1.0);
    EXPECT_TRUE(download->downloadStatus().isDone);
    ASSERT_EQ(NamesOf(download->result()), (std::vector<std::string>{"bm07.pak", "bm08.pak"}));
    EXPECT_EQ(download->result()[0].ReadBytes(), kBm07.bytes);
    EXPECT_EQ(download->result()[0].path.parent_path(), dataFolder() / "content" / "packages");

    // With both packages cached there is nothing to fetch, yet the second download still returns
    // them.
    EXPECT_EQ(SizeOfLabel(), 0);
    auto again = Await(ContentDelivery::DownloadDependencies("PurchasedGames"));
    EXPECT_TRUE(again->succeeded());
    EXPECT_EQ(again->downloadStatus().totalBytes, 0);
    EXPECT_EQ(NamesOf(again->result()), NamesOf(download->result()));
}

TEST_F(ContentDeliveryTest, DownloadsOverHttpWithPackagesRelativeToTheCatalog) {
    FakeBackend backend;
    ServeFrom(backend, Catalog("1", {kBm07}), {kBm07});
    EXPECT_EQ(SizeOfLabel(), static_cast<long long>(kBm07.bytes.size()));

    auto download = Await(ContentDelivery::DownloadDependencies("PurchasedGames"));
    ASSERT_TRUE(download->succeeded()) << download->error();
    EXPECT_EQ(download->result().at(0).ReadBytes(), kBm07.bytes);
    // A single request shows that asking for the size did not fetch the package itself.
    ASSERT_EQ(backend.RequestsTo("/content/packages/bm07.pak").size(), 1u);
    EXPECT_EQ(backend.RequestsTo("/content/packages/bm07.pak")[0].method, "GET");
}

TEST_F(ContentDeliveryTest, AFailedOrCorruptedPackageFailsTheDownloadAndIsNotKept) {
    struct Case {
        const char* what;
        FakeReply reply;
        const char* error;
    };
    // The replies fail at different checks: the z bytes have the right length of 5000 and are
    // caught by the hash, while the truncated reply has 4990 bytes and is caught by the size.
    const Case cases[] = {
        {"other bytes of the same size", FakeReply::Raw(std::string(kBm08.bytes.size(), 'z')),
         "does not match its SHA-256"},
        {"a truncated package", FakeReply::Raw(kBm08.bytes.substr(10)), "the catalog says 5000"},
        {"a server error", FakeReply::Status(500, "oops"), "status 500"},
        {"a dropped connection", FakeReply::Close(), "failed:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContentDelivery::Reset();
        // Otherwise a bm07 cached in the previous case would hide whether this run had stored it.
        std::filesystem::remove_all(dataFolder());
        FakeBackend backend;
        ServeFrom(backend, Catalog("1", {kBm07, kBm08}), {kBm07});
        backend.Script("/content/packages/bm08.pak", c.reply);
        support::LogCapture log;

        auto download = Await(ContentDelivery::DownloadDependencies("PurchasedGames"));
        EXPECT_EQ(download->status(), OperationStatus::Failed);
        EXPECT_NE(download->error().find("bm08.pak"), std::string::npos) << download->error();
        EXPECT_NE(download->error().find(c.error), std::string::npos) << download->error();
        EXPECT_TRUE(log.HasError(c.error));
        // The result is empty even though bm07 arrived: a failed label hands out no packages,
        // while the cache keeps the good one for the next try.
        EXPECT_TRUE(download->result().empty());
        // The good package stays; the bad one is still to be fetched.
        EXPECT_EQ(SizeOfLabel(), static_cast<long long>(kBm08.bytes.size()));
    }
}

TEST_F(ContentDeliveryTest, ACachedPackageDamagedOnDiskCountsAsNotCached) {
    UseLocalSource(Catalog("1", {kBm07}), {kBm07});
    auto download = Await(ContentDelivery::DownloadDependencies("PurchasedGames"));
    ASSERT_TRUE(download->succeeded()) << download->error();
    ASSERT_EQ(SizeOfLabel(), 0);

    auto damaged = kBm07.bytes;
    // One changed byte leaves the size at 3003, so a check on size alone would still count the
    // file as cached.
    damaged[0] = 'Q';
    ASSERT_TRUE(AtomicFile::Write(download->result()[0].path, damaged));
    EXPECT_EQ(SizeOfLabel(), static_cast<long long>(kBm07.bytes.size()));
    EXPECT_TRUE(Await(ContentDelivery::DownloadDependencies("PurchasedGames"))->succeeded());
    EXPECT_EQ(download->result()[0].ReadBytes(), kBm07.bytes);
}

TEST_F(ContentDeliveryTest, AnEmptyCatalogHasNothingToDownload) {
    struct Case {
        const char* what;
        const char* catalog;
    };
    // The null pointer and the empty string are markers: the first selects a catalog that lists a
    // package under another label, the second leaves the URL empty.
    for (const Case& c : {Case{"an empty catalog", "{}"}, Case{"a catalog without the label", nullptr},
                          Case{"no catalog set", ""}}) {
        SCOPED_TRACE(c.what);
        ContentDelivery::Reset();
        // Initialize can start from a catalog kept in the cache, so one from the previous case has
        // to go.
        std::filesystem::remove_all(dataFolder());
        if (c.catalog == nullptr)
            UseLocalSource(
                R"({"version": "1", "labels": {"Other": [)" + Entry(kBm07, "packages/bm07.pak") + "]}}", {});
        else if (*c.catalog != '\0')
            UseLocalSource(c.catalog, {});
        else
            Settings::Set("content.catalogUrl", "");

        EXPECT_TRUE(Await(ContentDelivery::Initialize())->succeeded());
        EXPECT_EQ(SizeOfLabel(), 0);
        auto download = Await(ContentDelivery::DownloadDependencies("PurchasedGames"));
        EXPECT_TRUE(download->succeeded()) << download->error();
        EXPECT_TRUE(download->result().empty());
        // With zero bytes in total the fraction counts as complete, so progress shown from it ends
        // at 1.
        EXPECT_DOUBLE_EQ(download->downloadStatus().fraction(), 1.0);
    }
}

TEST_F(ContentDeliveryTest, ANewerCatalogIsFoundAppliedAndKeptForTheNextRun) {
    FakeBackend backend;
    ServeFrom(backend, Catalog("1", {kBm07}), {kBm07, kBm09});
    ASSERT_TRUE(Await(ContentDelivery::Initialize())->succeeded());
    auto unchanged = Await(ContentDelivery::CheckForCatalogUpdates());
    ASSERT_TRUE(unchanged->succeeded()) << unchanged->error();
    EXPECT_TRUE(unchanged->result().empty());
    EXPECT_TRUE(Await(ContentDelivery::UpdateCatalogs(unchanged->result()))->succeeded());

    backend.Script("/content/catalog.json", FakeReply::Json(Catalog("2", {kBm07, kBm09})));
    auto newer = Await(ContentDelivery::CheckForCatalogUpdates());
    ASSERT_TRUE(newer->succeeded()) << newer->error();
    EXPECT_EQ(newer->result(), std::vector<std::string>{backend.UrlOf("/content/catalog.json")});
    // The check just reports the location; the old catalog stays in use until UpdateCatalogs, so
    // the size is still 3003 and then becomes 3016 with the 13 bytes of bm09.
    EXPECT_EQ(SizeOfLabel(), static_cast<long long>(kBm07.bytes.size()));

    ASSERT_TRUE(Await(ContentDelivery::UpdateCatalogs(newer->result()))->succeeded());
    const long long both = static_cast<long long>(kBm07.bytes.size() + kBm09.bytes.size());
    EXPECT_EQ(SizeOfLabel(), both);

    // Next run: the applied catalog comes from the cache, not the server.
    ContentDelivery::Reset();
    // Counted after Reset, so the comparison below covers just Initialize and the size query.
    auto catalogFetches = backend.RequestsTo("/content/catalog.json").size();
    ASSERT_TRUE(Await(ContentDelivery::Initialize())->succeeded());
    EXPECT_EQ(SizeOfLabel(), both);
    EXPECT_EQ(backend.RequestsTo("/content/catalog.json").size(), catalogFetches);
}

TEST_F(ContentDeliveryTest, AnUnreachableOrDamagedCatalogFailsWithItsReason) {
    struct Case {
        const char* what;
        FakeReply reply;
        const char* error;
    };
    // The three fail at different stages: the HTTP status, the JSON syntax, and the check of a
    // package entry that has no size or hash.
    const Case cases[] = {
        {"a server error", FakeReply::Status(500, "down"), "status 500"},
        {"not JSON", FakeReply::Raw("<html>maintenance</html>"), "not JSON"},
        {"a bad package entry", FakeReply::Json(R"({"labels": {"PurchasedGames": [{"url": "a"}]}})"),
         "sha256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContentDelivery::Reset();
        FakeBackend backend;
        backend.Script("/content/catalog.json", c.reply);
        Settings::Set("content.catalogUrl", backend.UrlOf("/content/catalog.json"));

        auto initialize = Await(ContentDelivery::Initialize());
        EXPECT_EQ(initialize->status(), OperationStatus::Failed);
        EXPECT_NE(initialize->error().find(c.error), std::string::npos) << initialize->error();
        // The size query must fail too: a result of 0 would look as if the label were already
        // cached.
        auto size = Await(ContentDelivery::GetDownloadSize("PurchasedGames"));
        EXPECT_FALSE(size->succeeded());
        EXPECT_FALSE(size->error().empty());
        // A refused catalog must not reach the cache, where a later run could start from it.
        EXPECT_FALSE(std::filesystem::exists(engine::content::ContentCache::CatalogPath()));
    }
}

TEST_F(ContentDeliveryTest, DroppingADownloadCancelsItsRequest) {
    FakeBackend backend;
    ServeFrom(backend, Catalog("1", {kBm07}), {});
    // The 10 s delay keeps the request open while the test drops the download.
    backend.Script("/content/packages/bm07.pak", FakeReply::Delay(10s, FakeReply::Raw(kBm07.bytes)));
    auto download = ContentDelivery::DownloadDependencies("PurchasedGames");
    ASSERT_TRUE(RunUntilReal([&] { return !backend.RequestsTo("/content/packages/bm07.pak").empty(); }));
    EXPECT_EQ(engine::net::HttpClient::LiveHandleCount(), 1);

    // This is the test's one reference to the operation; releasing it must close the HTTP handle
    // within a frame.
    download.reset();
    RunFrames(1);
    EXPECT_EQ(engine::net::HttpClient::LiveHandleCount(), 0);
}
