// The stand-in host bridge: every static method the game calls, under its
// exact name and signature. Calls are recorded; answers come from the
// system date, from settable values, or from the store and ad threads.
package org.gamehost.help.plugin;

import java.time.DayOfWeek;
import java.time.LocalDate;

public final class Vantorel {
    private Vantorel() {}

    private static long dayNumber(LocalDate d) {
        return d.getYear() * 10000L + d.getMonthValue() * 100L + d.getDayOfMonth();
    }

    private static long longOr(String method, long value) {
        Long set = HostControl.longAnswer(method);
        return set != null ? set : value;
    }

    private static String textOr(String method, String value) {
        return HostControl.hasTextAnswer(method) ? HostControl.textAnswer(method) : value;
    }

    // ---- calendar -----------------------------------------------------------

    public static long of_get_today_number() {
        HostControl.record("of_get_today_number");
        return longOr("of_get_today_number", dayNumber(LocalDate.now()));
    }

    public static long of_get_yesterday_number() {
        HostControl.record("of_get_yesterday_number");
        return longOr("of_get_yesterday_number", dayNumber(LocalDate.now().minusDays(1)));
    }

    // 1 Sunday .. 7 Saturday, as the phone's calendar counts.
    public static long of_get_weekday() {
        HostControl.record("of_get_weekday");
        DayOfWeek d = LocalDate.now().getDayOfWeek();
        return longOr("of_get_weekday", d.getValue() % 7 + 1);
    }

    // ---- application and account -----------------------------------------

    public static String of_static_app_version_name() {
        HostControl.record("of_static_app_version_name");
        return textOr("of_static_app_version_name", HostControl.versionName());
    }

    public static String of_server_get_userid() {
        HostControl.record("of_server_get_userid");
        return textOr("of_server_get_userid", HostControl.userId());
    }

    public static String of_server_get_mainlevel_progress() {
        HostControl.record("of_server_get_mainlevel_progress");
        return textOr("of_server_get_mainlevel_progress", HostControl.serverProgress());
    }

    public static void of_server_save_mainlevel_progress(String progress) {
        HostControl.record("of_server_save_mainlevel_progress", progress);
        HostControl.storeServerProgress(progress);
    }

    public static void of_server_login() {
        HostControl.record("of_server_login");
    }

    public static void of_server_bind_new_userid(String userId) {
        HostControl.record("of_server_bind_new_userid", userId);
        HostControl.setUserIdFromHost(userId);
    }

    public static void of_policy_show() {
        HostControl.record("of_policy_show");
    }

    public static void of_input_age() {
        HostControl.record("of_input_age");
    }

    public static void of_exit() {
        HostControl.record("of_exit");
    }

    public static void of_rate() {
        HostControl.record("of_rate");
    }

    public static void of_toast(String text) {
        HostControl.record("of_toast", text);
    }

    // ---- store ------------------------------------------------------------

    public static void of_noad_set() {
        HostControl.record("of_noad_set");
    }

    public static void of_money_buy1(String productId) {
        HostControl.record("of_money_buy1", productId);
        HostControl.answerPurchase(productId);
    }

    // ---- analytics --------------------------------------------------------

    public static void of_satcic_quenby_track(String eventText) {
        HostControl.record("of_satcic_quenby_track", eventText);
    }

    // ---- ads ----------------------------------------------------------------

    public static long java_func_of_inter_can_play(String place, long gameLevel) {
        HostControl.record("java_func_of_inter_can_play", place, gameLevel);
        return longOr("java_func_of_inter_can_play", 1);
    }

    public static void of_ad_interval_pub(String place, long gameLevel) {
        HostControl.record("of_ad_interval_pub", place, gameLevel);
    }

    public static long of_vedio_can_play(String place, long gameLevel) {
        HostControl.record("of_vedio_can_play", place, gameLevel);
        return longOr("of_vedio_can_play", 1);
    }

    public static void of_vedio_play(String place, long gameLevel) {
        HostControl.record("of_vedio_play", place, gameLevel);
        HostControl.answerVideo();
    }
}
