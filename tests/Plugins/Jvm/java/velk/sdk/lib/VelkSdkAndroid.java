package velk.sdk.lib;

import java.util.StringJoiner;
import velk.sdk.lib.callback.IVelkSdkResultCallback;

/** Stands in for the native SDK. Every answer comes from a thread of its own. */
public final class VelkSdkAndroid {
    public static int ver = 42;
    public static int reviews;

    private static IVelkOrvanCallback callback;
    private static int initAttempts;
    private static IVelkSdkResultCallback kept;

    private static void answer(Runnable calls) {
        new Thread(calls).start();
    }

    public static void init(IVelkOrvanCallback given) {
        callback = given;
    }

    public static void iapInit() {
        answer(++initAttempts == 1 ? () -> callback.onIapInitError(2, "not yet") : callback::onIapInitOk);
    }

    public static void iapGoods(String ids) {
        StringJoiner items = new StringJoiner(",", "[", "]");
        for (String id : ids.split(",")) {
            items.add("{\"id\":\"" + id + "\",\"price\":" + id.length() + "}");
        }
        answer(() -> callback.onIapGoodsOk(items.toString()));
    }

    public static void iapBuy(String itemId, String payId) {
        answer(() -> {
            callback.onBuyStart(payId);
            if (itemId.equals("sold_out")) {
                callback.onBuyError(payId, -4, null);
                callback.onBuyCancel(payId);
            } else {
                callback.onBuyOk("{\"orderId\":\"o-" + payId + "\"}");
            }
        });
    }

    public static void iapResume() {
        answer(() -> callback.onResumeOrder(0));
    }

    public static void review() {
        reviews++;
    }

    public static void googleOneTap(String serverClientId) {
        answer(() -> callback.onOneTapOk(serverClientId + "@example.com", "token"));
    }

    // For the tests of the bridge itself.

    public static void echo(String text, int code, IVelkSdkResultCallback result) {
        answer(() -> {
            result.onOk(text);
            result.onError(code, result.equals(kept) ? "kept" : "other");
        });
    }

    public static void keep(IVelkSdkResultCallback result) {
        kept = result;
    }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }
}
