#pragma once

#include "engine/core/Event.h"
#include "services/analytics/IEvent.h"

namespace Services {

class IAnalyticServices;

/// Facts about the player, kept under the snake case of their names. A change travels with the next tracked event.
class UserProperties {
public:
    /// A named property: `properties.UserId.Set("abc")`.
    template <class T>
    class Property {
    public:
        Property(UserProperties& properties, const char* name) : properties(properties), name(name) {}

        T Get() const { return properties.Get<T>(name); }
        void Set(const std::optional<T>& value) { properties.Set(name, value); }

    private:
        UserProperties& properties;
        const char* name;
    };

    explicit UserProperties(IAnalyticServices& analyticServices) : analyticServices(analyticServices) {}

    /// An absent value, and one equal to the stored one, are ignored.
    void Set(const std::string& name, Boxed value);
    template <class T>
    void Set(const std::string& name, T value) {
        Set(name, Box(std::move(value)));
    }
    template <class T>
    void Set(const std::string& name, std::optional<T> value) {
        if (value)
            Set(name, std::move(*value));
    }

    /// The type's empty value when there is none; also, with an error in the log, when it is of another type.
    template <class T>
    T Get(const std::string& name) const {
        const T* value = Find(name, TypeOf<T>()).template As<T>();
        return value ? *value : T{};
    }

    std::string Location() const { return Get<std::string>("Location"); }
    /// A change also sets `LocationPrev` and tracks a `LocationChange`.
    void SetLocation(const std::string& next);

    Property<std::string> UserId{*this, "UserId"};
    Property<std::string> UserIdGamecenter{*this, "UserIdGamecenter"};
    Property<std::string> UserIdGoogleplay{*this, "UserIdGoogleplay"};
    Property<std::string> UserIdFacebook{*this, "UserIdFacebook"};
    Property<std::string> UserCsLevel{*this, "UserCsLevel"};
    Property<int> UserTotalSpend{*this, "UserTotalSpend"};
    Property<bool> ConsentAds{*this, "ConsentAds"};
    Property<bool> ConsentAge{*this, "ConsentAge"};
    Property<std::string> LocationPrev{*this, "LocationPrev"};
    Property<std::string> GameBundleId{*this, "GameBundleId"};
    Property<std::string> GameVersionName{*this, "GameVersionName"};
    Property<std::string> GameVersionCode{*this, "GameVersionCode"};
    Property<std::string> GameEnvironment{*this, "GameEnvironment"};
    Property<bool> GameIsTestflight{*this, "GameIsTestflight"};
    Property<std::string> GameInstallMode{*this, "GameInstallMode"};
    Property<std::string> GameName{*this, "GameName"};
    Property<std::string> GameId{*this, "GameId"};
    Property<bool> GameValidApp{*this, "GameValidApp"};
    Property<std::string> PlatformName{*this, "PlatformName"};
    Property<std::string> PlatformVersion{*this, "PlatformVersion"};
    Property<std::string> DeviceLanguage{*this, "DeviceLanguage"};
    Property<std::string> DeviceLocale{*this, "DeviceLocale"};
    Property<std::string> DeviceCountry{*this, "DeviceCountry"};
    Property<std::string> DeviceModel{*this, "DeviceModel"};
    Property<bool> DeviceIsTest{*this, "DeviceIsTest"};
    Property<std::string> DeviceMake{*this, "DeviceMake"};
    Property<std::string> DeviceFamily{*this, "DeviceFamily"};
    Property<std::string> DeviceVendorId{*this, "DeviceVendorId"};
    Property<std::string> DeviceAdvertisingId{*this, "DeviceAdvertisingId"};
    Property<std::string> DeviceAppHardwareId{*this, "DeviceAppHardwareId"};
    Property<std::string> InstallId{*this, "InstallId"};
    Property<std::string> InstallDate{*this, "InstallDate"};
    Property<int> InstallAge{*this, "InstallAge"};
    Property<double> InstallTimestamp{*this, "InstallTimestamp"};

    /// With the name as it was given, not its key.
    Event<const UserProperties&, const std::string&> PropertyChanged;
    /// Since the last tracked event.
    ValueMap ChangedProps;

private:
    ObjectRef Find(const std::string& name, const TypeInfo& type) const;

    IAnalyticServices& analyticServices;
    ValueMap store;
};

} // namespace Services
