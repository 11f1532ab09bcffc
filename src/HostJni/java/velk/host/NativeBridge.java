package velk.host;

import java.lang.ref.WeakReference;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.HashMap;
import java.util.Iterator;
import java.util.Map;

/** The Java half of the library HostJni, which alone calls it: reflection is far shorter here than through JNI. */
final class NativeBridge implements InvocationHandler {
    /** By the identity of the native object, so that Java sees one object as one proxy. */
    private static final Map<Long, WeakReference<Object>> proxies = new HashMap<>();

    private final long identity;

    private NativeBridge(long identity) {
        this.identity = identity;
    }

    /** Through the application's class loader, which a thread made by native code would not use by itself. */
    static Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name, true, NativeBridge.class.getClassLoader());
    }

    static int getStaticInt(Class<?> owner, String field) throws ReflectiveOperationException {
        return owner.getField(field).getInt(null);
    }

    static void callStatic(Class<?> owner, String name, Object[] arguments) throws Throwable {
        for (Method method : owner.getMethods()) {
            if (method.getName().equals(name) && Modifier.isStatic(method.getModifiers()) && takes(method, arguments)) {
                try {
                    method.invoke(null, arguments);
                    return;
                } catch (InvocationTargetException failure) {
                    throw failure.getCause();
                }
            }
        }
        throw new NoSuchMethodException(owner.getName() + "." + name);
    }

    private static boolean takes(Method method, Object[] arguments) {
        Class<?>[] types = method.getParameterTypes();
        if (types.length != arguments.length) {
            return false;
        }
        for (int i = 0; i < types.length; i++) {
            Class<?> boxed = types[i] == int.class ? Integer.class : types[i];
            if (arguments[i] == null ? types[i].isPrimitive() : !boxed.isInstance(arguments[i])) {
                return false;
            }
        }
        return true;
    }

    static synchronized Object proxyOf(String interfaceName, long identity) throws ClassNotFoundException {
        WeakReference<Object> known = proxies.get(identity);
        Object proxy = known != null ? known.get() : null;
        if (proxy == null) {
            Class<?> type = findClass(interfaceName);
            proxy = Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeBridge(identity));
            proxies.put(identity, new WeakReference<>(proxy));
        }
        return proxy;
    }

    /** The identity of an object whose proxy has been collected, or 0. Each is told once. */
    static synchronized long takeCollected() {
        for (Iterator<Map.Entry<Long, WeakReference<Object>>> all = proxies.entrySet().iterator(); all.hasNext();) {
            Map.Entry<Long, WeakReference<Object>> entry = all.next();
            if (entry.getValue().get() == null) {
                long identity = entry.getKey();
                all.remove();
                return identity;
            }
        }
        return 0;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) {
        if (method.getDeclaringClass() != Object.class) {
            deliver(proxy, identity, method.getName(), arguments != null ? arguments : new Object[0]);
            return null;
        }
        switch (method.getName()) {
        case "equals":
            return proxy == arguments[0];
        case "hashCode":
            return Long.hashCode(identity);
        default:
            return "NativeProxy#" + identity;
        }
    }

    /** The proxy goes along only so that it cannot be collected in the middle of its last call. */
    private static native void deliver(Object proxy, long identity, String method, Object[] arguments);
}
