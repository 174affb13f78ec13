package probe;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.FutureTask;

/** Tells the test what the stand-in classes heard, and calls their natives for it. */
public class Probe {
    private static final List<String> heard = new ArrayList<>();
    private static final Set<String> used = new HashSet<>();

    /** Notes a call of the stand-in method that calls this, as "name(first, second)". */
    public static synchronized void called(Object... args) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        used.add(key(caller.getClassName(), caller.getMethodName(), args.length));
        heard.add(caller.getMethodName() + "(" + describe(args) + ")");
    }

    static synchronized String takeHeard() {
        String all = String.join(" ", heard);
        heard.clear();
        return all;
    }

    /** Calls "Class.method|first|second" on a new thread, and waits. An argument "null" is null. */
    static String callNative(String call) throws Exception {
        String[] words = call.split("\\|", -1);
        for (Method method : allMethods()) {
            if (!words[0].equals(method.getDeclaringClass().getSimpleName() + "." + method.getName())
                    || !Modifier.isNative(method.getModifiers())) continue;
            Object[] args = new Object[method.getParameterCount()];
            for (int i = 0; i < args.length; i++) args[i] = parse(words[i + 1], method.getParameterTypes()[i]);
            method.setAccessible(true);
            FutureTask<Object> task = new FutureTask<>(() -> method.invoke(null, args));
            new Thread(task).start();
            Object result = task.get();
            used.add(key(method));
            if (result == null) return "";
            return result instanceof Object[] list ? describe(list) : escape(result);
        }
        return "no such native";
    }

    /** The methods and natives of the stand-in classes that no case has reached. */
    static String unused() throws Exception {
        return String.join(" ", allMethods().stream().map(Probe::key).filter(key -> !used.contains(key)).toList());
    }

    static void load(String library) {
        System.load(library);
    }

    private static String describe(Object[] values) {
        return String.join(", ", Arrays.stream(values).map(Probe::escape).toList());
    }

    /** Spells out what is not ASCII, so that two wrong conversions cannot cancel out. */
    private static String escape(Object value) {
        StringBuilder text = new StringBuilder();
        String.valueOf(value).codePoints()
                .forEach(c -> text.append(c < 128 ? Character.toString(c) : String.format("<%X>", c)));
        return text.toString();
    }

    private static Object parse(String word, Class<?> type) {
        if (type == boolean.class) return Boolean.valueOf(word);
        if (type == int.class) return Integer.valueOf(word);
        if (type == long.class) return Long.valueOf(word);
        if (type == float.class) return Float.valueOf(word);
        return word.equals("null") ? null : word;
    }

    private static List<Method> allMethods() throws Exception {
        Path root = Path.of(System.getProperty("java.class.path"));
        List<Method> methods = new ArrayList<>();
        try (var files = Files.walk(root)) {
            for (Path file : files.filter(Files::isRegularFile).toList()) {
                String name = root.relativize(file).toString().replace('/', '.').replaceAll("\\.class$", "");
                if (!name.startsWith("probe.")) methods.addAll(List.of(Class.forName(name).getDeclaredMethods()));
            }
        }
        return methods;
    }

    private static String key(Method method) {
        return key(method.getDeclaringClass().getName(), method.getName(), method.getParameterCount());
    }

    private static String key(String className, String method, int argumentCount) {
        return className + "." + method + "/" + argumentCount;
    }
}
