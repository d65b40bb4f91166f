/*
 * Pairs each plain struct with a PRISON_RECORD line that lists its fields by name, and gathers one
 * list of each kind in Root. A field is spelled twice, in the struct and in its macro line, so
 * adding, renaming or removing one means changing both; a field left out of the macro line is not
 * part of the record. The lists hold no links to one another, so a reader finds an app's entries
 * by comparing AppId.
 */
#pragma once
// The service ids of an app as one document: nine lists of plain records tied
// together by AppId. Build tooling reads and writes it; the running game does
// not. The records carry no behaviour, so they share this header.

#include "engine/compat/Record.h"

#include <string>
#include <vector>

namespace Kavendro::BuildTools {

struct DATA_ADJUST_INFO {
    // An entry starts with app id 0 and empty texts, so a value that was not filled in shows up as
    // one of these.
    int AppId = 0;
    std::string UriSchemes;
    std::string iOSUniversalLinksDomains;
    std::string iOSUrlIdentifier;
};
// Fields follow ordinal name order, uppercase before lowercase, which is why the iOS names come
// after AppId and UriSchemes. The struct and its macro line keep the same order.
PRISON_RECORD(DATA_ADJUST_INFO, AppId, UriSchemes, iOSUniversalLinksDomains, iOSUrlIdentifier)

struct DATA_ADMOB_INFO {
    std::string AndroidAppId;
    std::string AndroidAppOpen;
    std::string AndroidBanner;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    int AppId = 0;
    // Off unless set, and independent of the app-open ids: filling those texts does not turn it
    // on.
    bool UseAppOpen = false;
    std::string iOSAppId;
    std::string iOSAppOpen;
    std::string iOSBanner;
    std::string iOSInterstitial;
    std::string iOSRewarded;
};
PRISON_RECORD(DATA_ADMOB_INFO, AndroidAppId, AndroidAppOpen, AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId,
              UseAppOpen, iOSAppId, iOSAppOpen, iOSBanner, iOSInterstitial, iOSRewarded)

struct DATA_AMAZON_INFO {
    std::string AndroidAppId;
    std::string AndroidBanner;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    int AppId = 0;
    std::string iOSAppId;
    std::string iOSBanner;
    std::string iOSInterstitial;
    std::string iOSRewarded;
};
PRISON_RECORD(DATA_AMAZON_INFO, AndroidAppId, AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId, iOSAppId,
              iOSBanner, iOSInterstitial, iOSRewarded)

struct DATA_APP_INFO {
    int AppId = 0;
    std::string AppName;
    std::string PackageName;
};
PRISON_RECORD(DATA_APP_INFO, AppId, AppName, PackageName)

struct DATA_BYTEBREW_INFO {
    std::string AndroidGameId;
    std::string AndroidGameSDKKey;
    int AppId = 0;
    std::string iOSGameId;
    std::string iOSGameSDKKey;
};
PRISON_RECORD(DATA_BYTEBREW_INFO, AndroidGameId, AndroidGameSDKKey, AppId, iOSGameId, iOSGameSDKKey)

struct DATA_FACEBOOK_INFO {
    int AppId = 0;
};
// With only an id, an entry says no more than that the app is listed here.
PRISON_RECORD(DATA_FACEBOOK_INFO, AppId)

struct DATA_GAMEANALLYTICS_INFO {
    int AppId = 0;
};
PRISON_RECORD(DATA_GAMEANALLYTICS_INFO, AppId)

struct DATA_JOB_INFO {
    int AppId = 0;
    std::string Groups;
    std::string JobName;
    std::string Packages;
};
PRISON_RECORD(DATA_JOB_INFO, AppId, Groups, JobName, Packages)

struct DATA_MAX_INFO {
    std::string AndroidAppOpen;
    std::string AndroidBanner;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    int AppId = 0;
    bool QualityServiceEnabled = false;
    std::string SdkKey;
    bool UseAppOpen = false;
    std::string iOSAppOpen;
    std::string iOSBanner;
    std::string iOSInterstitial;
    std::string iOSRewarded;
};
PRISON_RECORD(DATA_MAX_INFO, AndroidAppOpen, AndroidBanner, AndroidInterstitial, AndroidRewarded, AppId,
              QualityServiceEnabled, SdkKey, UseAppOpen, iOSAppOpen, iOSBanner, iOSInterstitial, iOSRewarded)

struct Root {
    // The member takes the name of its element type, so the type is written from the global scope;
    // a bare name would clash with the member inside Root. The same holds for the lists that
    // follow.
    std::vector<::Kavendro::BuildTools::DATA_ADJUST_INFO> DATA_ADJUST_INFO;
    std::vector<::Kavendro::BuildTools::DATA_ADMOB_INFO> DATA_ADMOB_INFO;
    std::vector<::Kavendro::BuildTools::DATA_AMAZON_INFO> DATA_AMAZON_INFO;
    std::vector<::Kavendro::BuildTools::DATA_APP_INFO> DATA_APP_INFO;
    std::vector<::Kavendro::BuildTools::DATA_BYTEBREW_INFO> DATA_BYTEBREW_INFO;
    std::vector<::Kavendro::BuildTools::DATA_FACEBOOK_INFO> DATA_FACEBOOK_INFO;
    std::vector<::Kavendro::BuildTools::DATA_GAMEANALLYTICS_INFO> DATA_GAMEANALLYTICS_INFO;
    std::vector<::Kavendro::BuildTools::DATA_JOB_INFO> DATA_JOB_INFO;
    std::vector<::Kavendro::BuildTools::DATA_MAX_INFO> DATA_MAX_INFO;
};
PRISON_RECORD(Root, DATA_ADJUST_INFO, DATA_ADMOB_INFO, DATA_AMAZON_INFO, DATA_APP_INFO, DATA_BYTEBREW_INFO,
              DATA_FACEBOOK_INFO, DATA_GAMEANALLYTICS_INFO, DATA_JOB_INFO, DATA_MAX_INFO)

}  // namespace Kavendro::BuildTools
