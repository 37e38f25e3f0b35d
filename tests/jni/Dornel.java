package com.game;

import java.util.Arrays;

/** Stands for the application's activity. It has every method but "openFanpage", and "showAd" throws. */
public class Dornel {
  private static final String TEXT = "Tiến lên 🂡";
  private static final StringBuffer calls = new StringBuffer();

  static {
    System.load(System.getProperty("client.library"));
  }

  private static native void updatePurchase(String text, int value);
  private native void onLoadedAdView();
  private static native void clickLikeFanpage(int value);

  /** Spells the text out, so that a fault on the way in cannot be undone by its twin on the way out. */
  private static void record(String method, Object... arguments) {
    calls.append(method + Arrays.toString(arguments).replace(TEXT, "TEXT") + "\n");
  }

  /** For the test: the calls since the last time. */
  public static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  /** For the test: calls each exported function. */
  public static String reportBack() {
    updatePurchase(TEXT, 3);
    updatePurchase(null, -1);
    new Dornel().onLoadedAdView();
    clickLikeFanpage(1);
    return "";
  }

  public static String getIdentificationDevice() { return TEXT; }
  public static boolean ktUngDungCaiDat(String name) { return Integer.parseInt(name) == 1; }
  public static void showAd() { throw new IllegalStateException("no ad"); }

  public static void onLoginSuccess(String text) { record("onLoginSuccess", text); }
  public static void openLinkWeb(String address) { record("openLinkWeb", address); }
  public static void sendIntentMsg(String text, int number) { record("sendIntentMsg", text, number); }
  public static void callLiveAdmin(String number) { record("callLiveAdmin", number); }
  public static void sendToOther(String text) { record("sendToOther", text); }
  public static void createNotify(String text, long delay) { record("createNotify", text, delay); }
  public static void purchase(String transaction, int product) { record("purchase", transaction, product); }
  public static void onUpdatePurchase(String text, int status) { record("onUpdatePurchase", text, status); }
  public static void installApp(String a, String b, String c) { record("installApp", a, b, c); }
  public static void addPkWithCm(String name, String comment) { record("addPkWithCm", name, comment); }
  public static void showLikeFb(int x, int y, boolean visible) { record("showLikeFb", x, y, visible); }
}
